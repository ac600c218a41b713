#pragma once

#include "Engine/AR/ARSession.h"
#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/AR/MutableRuntimeReferenceImageLibrary.h"
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Routines/Routine.h"

#include <optional>
#include <string>

namespace Morvane::Base {

// Starts image tracking on the campaign's own tracking picture: at start it adds an image tracker to
// "XR Origin", loads the picture keyed brand + name + "TrackedImage" from the content catalog, adds it
// to a runtime reference-image library once the AR session tracks, and hands the tracker to the
// campaign's activity. A device whose tracker cannot take pictures at run time gets no activity.
class DynamicImageLibrary : public Engine::Component {
public:
    Engine::Ref<Engine::ARSession> session;
    // Added by this component, and destroyed with it.
    Engine::Ref<Engine::ARTrackedImageManager> trackedImageManager;
    Engine::Ref<Engine::Texture2D> trackedImage;
    std::string campaignName;

    static constexpr float physicalWidthInMeters = 0.1f;

    static void RegisterType();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine BuildLibrary();

    Engine::Ref<Engine::MutableRuntimeReferenceImageLibrary> runtimeLibrary;
    // The picture's load handle, kept until this component goes so that the picture stays loaded.
    std::optional<Engine::AsyncOperation<Engine::Ref<Engine::Texture2D>>> myHandle;
};

} // namespace Morvane::Base
