#pragma once

#include "Engine/AR/ARSession.h"
#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/AR/XRReferenceImageLibrary.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Morvane::Base {

// Starts image tracking on a fixed reference-image library that the campaign content carries: at start,
// in one go, it adds an image tracker with that library to "XR Origin", starts the AR session and hands
// the tracker to the campaign's activity.
class StaticImageLibrary : public Engine::Component {
public:
    Engine::Ref<Engine::ARSession> session;
    // Added by this component, and destroyed with it.
    Engine::Ref<Engine::ARTrackedImageManager> trackedImageManager;
    Engine::Ref<Engine::XRReferenceImageLibrary> referenceImageLibrary;

    static void RegisterType();

protected:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Morvane::Base
