/*
 * Fills the collection slot at creation, where GameController::Setup finds it and calls the
 * virtual Setup. A subclass overriding OnCreate must call this one, or the slot is not filled.
 */
#include "Runtime/General/Content/BaseCollectionManager.h"

#include "Engine/Core/TypeBuilder.h"
#include "Runtime/Games/GameController.h"

namespace Morvane::Base {

void BaseCollectionManager::OnCreate() {
    Games::GameController::collectionManager = this;
}

void BaseCollectionManager::Setup(Engine::Ref<Engine::ARTrackedImageManager> imageManager) {
    trackedImageManager = imageManager;
}

void BaseCollectionManager::Action() {}

void BaseCollectionManager::RegisterType() {
    Engine::TypeRegistry::Instance().Register<BaseCollectionManager>("BaseCollectionManager");
}

} // namespace Morvane::Base
