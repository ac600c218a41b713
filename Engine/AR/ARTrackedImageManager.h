#pragma once

#include "Engine/AR/ARTrackedImagesChangedEventArgs.h"
#include "Engine/AR/ReferenceImageLibrary.h"
#include "Engine/AR/RuntimeReferenceImageLibrary.h"
#include "Engine/AR/TrackableId.h"
#include "Engine/AR/XRReferenceImageLibrary.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

#include <map>
#include <vector>

namespace Engine {

class ARWorld;

// The image tracker. It belongs on the AR origin, the scene object named "XR Origin", and may be added
// there at run time. While active and enabled, with a session running, it follows the pictures in
// view that its reference library names (see ARWorld) and raises `trackedImagesChanged` in the AR
// phase of every frame in which it has something to report. Each followed picture is an
// ARTrackedImage on a child object of the tracker's object; destroying the tracker destroys them.
class ARTrackedImageManager : public Component {
public:
    Event<const ARTrackedImagesChangedEventArgs&> trackedImagesChanged;

    // Unset: the tracker recognises nothing.
    Ref<ReferenceImageLibrary> ReferenceLibrary() const { return referenceLibrary; }
    void SetReferenceLibrary(Ref<ReferenceImageLibrary> library) { referenceLibrary = library; }

    // How many pictures the app asks to follow in motion at once. The simulated device, like the
    // phones the app targets, follows every picture in view whatever the value.
    int RequestedMaxNumberOfMovingImages() const { return requestedMaxNumberOfMovingImages; }
    // Throws std::invalid_argument for a negative count.
    void SetRequestedMaxNumberOfMovingImages(int count);

    // Whether this device's tracker takes pictures at run time, i.e. whether CreateRuntimeLibrary
    // gives a MutableRuntimeReferenceImageLibrary.
    bool SupportsMutableLibrary() const;
    // A new runtime library holding the images of `from` (none when unset): mutable when the device
    // supports it. The run's asset store owns it.
    Ref<RuntimeReferenceImageLibrary> CreateRuntimeLibrary(Ref<XRReferenceImageLibrary> from = nullptr) const;

    // The pictures followed now, in the order they were first seen.
    std::vector<ARTrackedImage*> Trackables() const;
    int TrackableCount() const;
    // Null when the tracker follows no picture of that id.
    ARTrackedImage* GetTrackable(TrackableId id) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void RegisterType();

private:
    friend class ARWorld;
    void Refresh(const ARWorld& world);
    void DropDestroyedTrackables();

    Ref<ReferenceImageLibrary> referenceLibrary;
    int requestedMaxNumberOfMovingImages = 0;
    // Ids grow with each new sighting, so this order is the order of first sight.
    std::map<TrackableId, Ref<ARTrackedImage>> trackables;
};

} // namespace Engine
