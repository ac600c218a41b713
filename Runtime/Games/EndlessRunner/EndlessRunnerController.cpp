/*
 * Fills GameController's runner slot at creation, which has to happen before GameController::Setup
 * looks there to hand over the image tracker; an empty slot just gets an error logged.
 */
#include "Runtime/Games/EndlessRunner/EndlessRunnerController.h"

#include "Engine/Core/TypeBuilder.h"
#include "Runtime/Games/GameController.h"

namespace Morvane::Base::Games {

void EndlessRunnerController::OnCreate() {
    GameController::endlessRunnerController = this;
}

void EndlessRunnerController::Setup(Engine::Ref<Engine::ARTrackedImageManager> imageManager) {
    _imageTarget = imageManager;
}

void EndlessRunnerController::RegisterType() {
    Engine::TypeRegistry::Instance().Register<EndlessRunnerController>("EndlessRunnerController");
}

} // namespace Morvane::Base::Games
