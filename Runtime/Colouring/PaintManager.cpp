/*
 * Enters itself in GameController's static `paintManager` slot when created, and holds the image
 * tracker that SetupPaintManager passes in; a later call replaces the earlier tracker.
 */
#include "Runtime/Colouring/PaintManager.h"

#include "Engine/Core/TypeBuilder.h"
#include "Runtime/Games/GameController.h"

namespace Morvane::Base {

void PaintManager::OnCreate() {
    Games::GameController::paintManager = this;
}

void PaintManager::SetupPaintManager(Engine::Ref<Engine::ARTrackedImageManager> imageManager) {
    _imageTarget = imageManager;
}

void PaintManager::Reset() {}

void PaintManager::RegisterType() {
    Engine::TypeRegistry::Instance().Register<PaintManager>("PaintManager");
}

} // namespace Morvane::Base
