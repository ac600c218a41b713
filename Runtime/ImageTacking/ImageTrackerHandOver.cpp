#include "Runtime/ImageTacking/ImageTrackerHandOver.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Runtime/Games/GameController.h"

namespace Morvane::Base {

void HandOverImageTracker(Engine::ARTrackedImageManager& tracker, Engine::ARSession& session,
                          std::string_view library) {
    tracker.SetRequestedMaxNumberOfMovingImages(1);
    tracker.SetEnabled(true);
    session.StartSession();
    tracker.GetSceneObject().SetActive(true);
    Games::GameController* controller = Games::GameController::instance.Get();
    if (!controller) {
        Engine::Log::Error("{}: no GameController in the campaign content to set up", library);
        return;
    }
    controller->Setup(Engine::Ref<Engine::ARTrackedImageManager>(tracker));
}

} // namespace Morvane::Base
