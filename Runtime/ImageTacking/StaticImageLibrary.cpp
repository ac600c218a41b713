/*
 * Joins the shared tracker set-up and hand-over around a library that is already complete, so
 * everything happens within OnStart, with no routine and no waiting. If the tracker or the library
 * is missing, it stops before the hand-over.
 */
#include "Runtime/ImageTacking/StaticImageLibrary.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Runtime/Games/GameController.h"
#include "Runtime/ImageTacking/ImageTrackerHandOver.h"

namespace Morvane::Base {

void StaticImageLibrary::OnStart() {
    trackedImageManager = AddImageTracker(session, "StaticImageLibrary");
    if (!trackedImageManager) {
        return;
    }
    // A tracker without a library recognises nothing, so the activity would wait for nothing.
    if (!referenceImageLibrary) {
        Engine::Log::Error("StaticImageLibrary: the campaign content sets no reference-image library");
        return;
    }
    // The library must be in place first, because the hand-over enables the tracker. The session
    // can be dereferenced here, since AddImageTracker returns a tracker only once it is set.
    trackedImageManager->SetReferenceLibrary(referenceImageLibrary);
    HandOverImageTracker(*trackedImageManager, *session, "StaticImageLibrary");
}

void StaticImageLibrary::OnDestroy() {
    // The tracker sits on the origin object, not on this component's own, so it has to be
    // destroyed explicitly.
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
