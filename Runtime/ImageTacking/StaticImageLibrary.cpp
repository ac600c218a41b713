#include "Runtime/ImageTacking/StaticImageLibrary.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Runtime/Games/GameController.h"
#include "Runtime/ImageTacking/ImageTrackerHandOver.h"

namespace Morvane::Base {

namespace {

constexpr const char* sessionObjectName = "AR Session";
constexpr const char* originObjectName = "XR Origin";

Engine::ARSession* FindSession() {
    const Engine::SceneObject* holder = Engine::SceneObject::Find(sessionObjectName);
    return holder ? holder->GetComponent<Engine::ARSession>() : nullptr;
}

} // namespace

void StaticImageLibrary::OnStart() {
    if (!session) {
        session = FindSession();
        if (!session) {
            Engine::Log::Error("StaticImageLibrary: no scene object \"{}\" with an AR session",
                               sessionObjectName);
            return;
        }
    }
    Engine::SceneObject* origin = Engine::SceneObject::Find(originObjectName);
    if (!origin) {
        Engine::Log::Error("StaticImageLibrary: no scene object \"{}\" to add the image tracker to",
                           originObjectName);
        return;
    }
    trackedImageManager = origin->AddComponent<Engine::ARTrackedImageManager>();
    // A tracker without a library recognises nothing, so the activity would wait for nothing.
    if (!referenceImageLibrary) {
        Engine::Log::Error("StaticImageLibrary: the campaign content sets no reference-image library");
        return;
    }
    trackedImageManager->SetReferenceLibrary(referenceImageLibrary);
    HandOverImageTracker(*trackedImageManager, *session, "StaticImageLibrary");
}

void StaticImageLibrary::OnDestroy() {
    if (Engine::ARTrackedImageManager* tracker = trackedImageManager.Get()) {
        Engine::Destroy(*tracker);
    }
}

void StaticImageLibrary::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<StaticImageLibrary>("StaticImageLibrary")
        .Field("session", &StaticImageLibrary::session)
        .Field("referenceImageLibrary", &StaticImageLibrary::referenceImageLibrary);
}

} // namespace Morvane::Base
