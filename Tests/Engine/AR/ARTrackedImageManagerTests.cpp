/*
 * Runs a tracked image manager against a scripted AR world and compares its change notifications
 * with the script. A test puts pictures in view through Device(), steps the world and then looks
 * at the notifications and at the manager's list of trackables. The fixture's subscription turns
 * each notification into a Report, and Frame() returns those of a single step. Picture changes
 * reach the manager only when a frame is stepped, so the order in a test is script, step, check.
 * The later tests swap the library, disable the tracker or the session, and replace the manager
 * altogether.
 */
#include "Engine/AR/ARSession.h"
#include "Engine/AR/ARTrackedImage.h"
#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/AR/ARWorld.h"
#include "Engine/AR/XRReferenceImageLibrary.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Tests/Fixtures/TestWorld.h"

#include <string>
#include <vector>

namespace {

using Engine::ARTrackedImage;
using Engine::ARTrackedImageManager;
using Engine::ARTrackedImagesChangedEventArgs;
using Engine::Pose;
using Engine::Quaternion;
using Engine::TrackingState;
using Engine::Vector3;

// One notification as the app would see it: the frame it came in and the names and states in each list.
struct Report {
    std::uint64_t frame;
    std::vector<std::string> added, updated, removed;
    // Runs parallel to updated: entry i is the state of the picture named in updated[i], copied
    // while the notification is being delivered.
    std::vector<TrackingState> updatedStates;
};

// Copies the names out while the images exist. A removed image is destroyed at the end of its
// frame, so a report that kept pointers could not be read after the step.
std::vector<std::string> Names(const std::vector<ARTrackedImage*>& images) {
    std::vector<std::string> names;
    for (const ARTrackedImage* image : images) {
        names.push_back(image->ReferenceImage().name);
    }
    return names;
}

// The GUID text must be well formed, because the parse result is dereferenced without a check.
Engine::XRReferenceImage Image(std::string name, const char* guid) {
    return {std::move(name), *Engine::Guid::Parse(guid), {0.2f, 0.1f}, true};
}

class ARTrackedImageManagerTest : public Morvane::Testing::TestWorld {
public:
    // Sets the library and subscribes before any frame is stepped, so the first step of a test is
    // the first one that can report a picture. The session is needed too: without a running one
    // the tracker reports nothing.
    ARTrackedImageManagerTest() {
        Engine::ARSession::RegisterType();
        session = &TestScene().CreateObject("AR Session").AddComponent<Engine::ARSession>();
        origin = &TestScene().CreateObject("XR Origin");
        library = World().Assets().Create<Engine::XRReferenceImageLibrary>(
            std::vector{Image("Page", "00000000-0000-0000-0000-00000000000a"),
                        Image("Cover", "00000000-0000-0000-0000-00000000000b")});
        manager = &origin->AddComponent<ARTrackedImageManager>();
        manager->SetReferenceLibrary(library);
        // Runs inside the step, so the frame count, names and states are those at the moment of
        // delivery, not those after the frame has ended.
        manager->trackedImagesChanged.Add([this](const ARTrackedImagesChangedEventArgs& args) {
            Report report{
                Engine::Time::FrameCount(), Names(args.added), Names(args.updated), Names(args.removed), {}};
            for (const ARTrackedImage* image : args.updated) {
                report.updatedStates.push_back(image->GetTrackingState());
            }
            reports.push_back(report);
        });
    }
    Engine::ARWorld& Device() { return World().GetService<Engine::ARWorld>(); }
    // Steps one frame and hands back what it reported, if anything.
    std::vector<Report> Frame() {
        // Drops what earlier frames left behind, so the result covers this step alone. An empty
        // result means that the event did not fire at all, which is different from a report with
        // empty lists.
        reports.clear();
        StepFrames(1);
        return reports;
    }

    Engine::ARSession* session;
    Engine::SceneObject* origin;
    Engine::Ref<Engine::XRReferenceImageLibrary> library;
    // Not owning: the scene object holds the component, and the pointer must not be used once a
    // test has destroyed the manager.
    ARTrackedImageManager* manager;
    std::vector<Report> reports;
};

TEST_F(ARTrackedImageManagerTest, PictureFoundMovedLostAndRemovedIsReportedInTheFrameAfterTheChange) {
    const Pose first{{1, 2, 3}, Quaternion::Euler(0, 90, 0)};
    const Engine::TrackableId id = Device().AddPicture("Page", first);
    EXPECT_EQ(manager->TrackableCount(), 0) << "nothing is seen before the next frame";

    auto found = Frame();
    ASSERT_EQ(found.size(), 1u);
    // The count noted in the callback equals the world's count after the step, so the notification
    // came within that very frame.
    EXPECT_EQ(found[0].frame, World().FrameCount());
    EXPECT_EQ(found[0].added, std::vector<std::string>{"Page"});
    EXPECT_TRUE(found[0].updated.empty());
    ARTrackedImage* image = manager->GetTrackable(id);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetTrackableId(), id);
    EXPECT_EQ(image->ReferenceImage().guid, (*library)[0].guid);
    EXPECT_EQ(image->GetTrackingState(), TrackingState::Tracking);
    EXPECT_EQ(image->GetTransform().Position(), first.position);
    EXPECT_EQ(image->GetTransform().Rotation(), first.rotation);
    // A quarter turn about y carries forward from (0, 0, 1) to (1, 0, 0), which pins down the
    // direction of rotation and not just its size.
    EXPECT_EQ(image->GetTransform().Forward(), (Vector3{1, 0, 0}));
    EXPECT_EQ(image->GetSceneObject().Parent(), origin);

    // Every later frame updates the picture, also when nothing about it changed.
    auto still = Frame();
    ASSERT_EQ(still.size(), 1u);
    EXPECT_TRUE(still[0].added.empty());
    EXPECT_EQ(still[0].updated, std::vector<std::string>{"Page"});

    Device().MovePicture("Page", {{4, 0, 0}, Quaternion::Euler(90, 0, 0)});
    // The image pointer from the first frame is read again below, so a move has to update the
    // existing image instead of replacing it.
    Frame();
    EXPECT_EQ(image->GetTransform().Position(), (Vector3{4, 0, 0}));
    // A quarter turn about x carries up from (0, 1, 0) to (0, 0, 1).
    EXPECT_EQ(image->GetTransform().Up(), (Vector3{0, 0, 1}));

    Device().SetPictureState("Page", TrackingState::Limited);
    auto lost = Frame();
    ASSERT_EQ(lost.size(), 1u);
    // Losing sight of the picture arrives as an update with a new state, not as a removal.
    EXPECT_EQ(lost[0].updatedStates, std::vector{TrackingState::Limited});
    EXPECT_EQ(manager->TrackableCount(), 1) << "a picture out of sight is still a trackable";

    Device().RemovePicture("Page");
    // Taken before the step because the raw pointer is of no use afterwards, while the Ref turns
    // false once its image is destroyed.
    Engine::Ref<ARTrackedImage> kept(image);
    auto removed = Frame();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].removed, std::vector<std::string>{"Page"});
    EXPECT_TRUE(removed[0].updated.empty());
    EXPECT_EQ(manager->TrackableCount(), 0);
    EXPECT_FALSE(kept) << "a removed image is destroyed at the end of its frame";
    EXPECT_TRUE(Frame().empty()) << "nothing in view, nothing to report";
}

TEST_F(ARTrackedImageManagerTest, ReportsOnlyPicturesItsLibraryNames) {
    Device().AddPicture("Stranger", {});
    Device().AddPicture("Cover", {});
    auto first = Frame();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].added, std::vector<std::string>{"Cover"});
    EXPECT_EQ(manager->TrackableCount(), 1);

    // A library that does not name a followed picture drops it; one that names it takes it up.
    auto other = World().Assets().Create<Engine::XRReferenceImageLibrary>(
        std::vector{Image("Stranger", "00000000-0000-0000-0000-0000000000cc")});
    // The swap is worked out at the next step, and one report carries both halves of it: the
    // picture taken up and the one dropped.
    manager->SetReferenceLibrary(other);
    auto swapped = Frame();
    ASSERT_EQ(swapped.size(), 1u);
    EXPECT_EQ(swapped[0].added, std::vector<std::string>{"Stranger"});
    EXPECT_EQ(swapped[0].removed, std::vector<std::string>{"Cover"});

    // A null library names no picture, so the one still followed is reported as removed and later
    // frames stay silent.
    manager->SetReferenceLibrary(nullptr);
    auto none = Frame();
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].removed, std::vector<std::string>{"Stranger"});
    EXPECT_TRUE(Frame().empty());
}

TEST_F(ARTrackedImageManagerTest, ADisabledTrackerHoldsStillAndCatchesUpWhenEnabled) {
    Device().AddPicture("Page", {});
    Frame();
    // While disabled, the manager keeps its count of 1 although Page has left the view. Enabling
    // it yields one report with the net difference: Cover added, Page removed.
    manager->SetEnabled(false);
    Device().RemovePicture("Page");
    Device().AddPicture("Cover", {});
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(manager->TrackableCount(), 1);

    manager->SetEnabled(true);
    auto resumed = Frame();
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0].added, std::vector<std::string>{"Cover"});
    EXPECT_EQ(resumed[0].removed, std::vector<std::string>{"Page"});
}

TEST_F(ARTrackedImageManagerTest, TrackersFollowTheWorldOnlyWhileTheSessionTracks) {
    EXPECT_EQ(Engine::ARSession::CurrentTrackingState(), TrackingState::Tracking);
    Device().AddPicture("Page", {});

    // The session's state follows the device at once, without a step. With None no report comes,
    // even though a picture is in view.
    Device().SetTrackingState(TrackingState::None);
    EXPECT_EQ(Engine::ARSession::CurrentTrackingState(), TrackingState::None);
    EXPECT_TRUE(Frame().empty());

    // Limited is enough for trackers to work, so the picture held back until now is reported in
    // this frame.
    Device().SetTrackingState(TrackingState::Limited);
    EXPECT_EQ(Engine::ARSession::CurrentTrackingState(), TrackingState::Limited);
    EXPECT_EQ(Frame().size(), 1u);

    session->SetEnabled(false);
    EXPECT_EQ(Engine::ARSession::CurrentTrackingState(), TrackingState::None) << "no session runs";
    EXPECT_TRUE(Frame().empty());
    // Calls the method by its name and thereby enables the session again. The state returns to
    // Limited, which the device still has, and not to Tracking.
    Engine::TypeRegistry::Call(*session, "StartSession");
    EXPECT_TRUE(session->Enabled());
    EXPECT_EQ(Engine::ARSession::CurrentTrackingState(), TrackingState::Limited);
    EXPECT_EQ(Frame().size(), 1u);
}

TEST_F(ARTrackedImageManagerTest, ATrackerAddedLaterSeesPicturesAfreshAndTakesItsImagesWithIt) {
    Device().AddPicture("Page", {{0, 0, 1}, {}});
    Frame();
    ASSERT_EQ(manager->TrackableCount(), 1);
    Engine::Ref<ARTrackedImage> first(manager->Trackables()[0]);

    // The images are gone after the step that follows, and so are their child objects under the
    // origin. From here on the fixture's manager pointer is dangling.
    Engine::Destroy(*manager);
    StepFrames(1);
    EXPECT_FALSE(first) << "the tracker's images go with it";
    EXPECT_EQ(origin->ChildCount(), 0u);

    auto& second = origin->AddComponent<ARTrackedImageManager>();
    second.SetReferenceLibrary(library);
    std::vector<std::string> added;
    // Overwrites the list at each notification, so it holds the names from the latest one; a
    // single step follows before it is read.
    second.trackedImagesChanged.Add(
        [&](const ARTrackedImagesChangedEventArgs& args) { added = Names(args.added); });
    StepFrames(1);
    EXPECT_EQ(added, std::vector<std::string>{"Page"});
    EXPECT_EQ(second.Trackables()[0]->GetTransform().Position(), (Vector3{0, 0, 1}));
}

TEST_F(ARTrackedImageManagerTest, ScriptingAPictureNotInViewIsAnError) {
    // Cover is in the library but not in view, which shows that moving, changing and removing
    // depend on the view and not on the library. Adding fails for a name already in view and for
    // an empty one.
    Device().AddPicture("Page", {});
    EXPECT_THROW(Device().AddPicture("Page", {}), std::invalid_argument);
    EXPECT_THROW(Device().AddPicture("", {}), std::invalid_argument);
    EXPECT_THROW(Device().MovePicture("Cover", {}), std::invalid_argument);
    EXPECT_THROW(Device().SetPictureState("Cover", TrackingState::Limited), std::invalid_argument);
    EXPECT_THROW(Device().RemovePicture("Cover"), std::invalid_argument);
    EXPECT_THROW(manager->SetRequestedMaxNumberOfMovingImages(-1), std::invalid_argument);
}

} // namespace
