/*
 * Both functions frame a step the caller makes in between: AddImageTracker returns a tracker on
 * the origin object, the caller gives it a reference library, and HandOverImageTracker then
 * enables it and passes it on. The library argument only names the caller in error lines.
 */
#include "Runtime/ImageTacking/ImageTrackerHandOver.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Runtime/Games/GameController.h"

namespace Morvane::Base {

namespace {
constexpr const char* sessionObjectName = "AR Session";
constexpr const char* originObjectName = "XR Origin";
} // namespace

Engine::ARTrackedImageManager* AddImageTracker(Engine::Ref<Engine::ARSession>& session,
                                               std::string_view library) {
    // A session that is already set is kept. Otherwise the one found is written back through the
    // reference, so the caller can pass it to HandOverImageTracker.
    if (!session) {
        const Engine::SceneObject* holder = Engine::SceneObject::Find(sessionObjectName);
        session = holder ? holder->GetComponent<Engine::ARSession>() : nullptr;
        if (!session) {
            Engine::Log::Error("{}: no scene object \"{}\" with an AR session", library, sessionObjectName);
            return nullptr;
        }
    }
    Engine::SceneObject* origin = Engine::SceneObject::Find(originObjectName);
    if (!origin) {
        Engine::Log::Error("{}: no scene object \"{}\" to add the image tracker to", library,
                           originObjectName);
        return nullptr;
    }
    return &origin->AddComponent<Engine::ARTrackedImageManager>();
}

void HandOverImageTracker(Engine::ARTrackedImageManager& tracker, Engine::ARSession& session,
                          std::string_view library) {
    tracker.SetRequestedMaxNumberOfMovingImages(1);
    tracker.SetEnabled(true);
    session.StartSession();
    tracker.GetSceneObject().SetActive(true);
    // The controller is looked up after tracking has started, so a missing one costs an error line
    // but leaves the tracker running.
    Games::GameController* controller = Games::GameController::instance.Get();
    if (!controller) {
        Engine::Log::Error("{}: no GameController in the campaign content to set up", library);
        return;
    }
    controller->Setup(Engine::Ref<Engine::ARTrackedImageManager>(tracker));
}

} // namespace Morvane::Base
