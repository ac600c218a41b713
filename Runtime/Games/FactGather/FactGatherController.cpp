/*
 * Fills GameController's fact-gathering slot at creation and keeps the tracker that
 * GameController::Setup later passes on, so creation has to come before that call.
 */
#include "Runtime/Games/FactGather/FactGatherController.h"

#include "Engine/Core/TypeBuilder.h"
#include "Runtime/Games/GameController.h"

namespace Morvane::Base {

void FactGatherController::OnCreate() {
    Games::GameController::factGatherController = this;
}

void FactGatherController::Setup(Engine::Ref<Engine::ARTrackedImageManager> imageManager) {
    _imageTarget = imageManager;
}

void FactGatherController::RegisterType() {
    Engine::TypeRegistry::Instance().Register<FactGatherController>("FactGatherController");
}

} // namespace Morvane::Base
