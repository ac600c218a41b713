/*
 * Tests a spawner that listens to an image tracker and keeps one object per recognised picture,
 * moving it with the picture and destroying it when the picture is lost. LoadScene writes the
 * libraries and templates, loads the scene and keeps the spawner; the tests then change pictures
 * on the simulated device and step a frame so that the tracker can notify the spawner. The
 * picture's place in the library picks the template: P0 makes "One", P2 makes "Three", and P5 has
 * none.
 */
#include "Tests/Runtime/Games/ActivityWorld.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

#include <gmock/gmock.h>

namespace ActivityTests {

using Engine::LogLevel;
using Engine::Pose;
using Engine::Quaternion;
using Engine::TrackingState;
using Engine::Vector3;
using Morvane::Base::UI::ImageTrackingObjectManager;

// A scene with a tracker on "XR Origin" that knows pictures P0 to P5 and a spawner whose library is
// `libraryImages` long; the five templates make objects named One to Five.
class SpawnerTest : public ActivityWorld {
protected:
    // Tracker and spawner get separate libraries, so a test can shorten the spawner's while the
    // tracker still recognises all six pictures.
    void LoadScene(int libraryImages) {
        WriteLibrary("Libraries/Tracker.json", 6);
        WriteLibrary("Libraries/Spawner.json", libraryImages);
        std::string templates;
        for (const char* name : {"One", "Two", "Three", "Four", "Five"}) {
            WriteDataFile(std::string("Templates/") + name + ".template.json",
                          std::string(R"({"object": {"name": ")") + name + R"("}})");
            // Each round appends one field, for example , "m_OneTemplate": {"asset":
            // "Templates/One.template.json"}. The leading comma is needed because the text is
            // pasted in right after the m_ImageLibrary field.
            templates += std::string(R"(, "m_)") + name + R"(Template": {"asset": "Templates/)" + name +
                         R"(.template.json"})";
        }
        LoadSceneFromString(R"({"objects": [
            {"name": "AR Session", "components": [{"type": "ARSession"}]},
            {"id": "origin", "name": "XR Origin", "components": [
                {"type": "ARTrackedImageManager", "fields": {"referenceLibrary": {"asset": "Libraries/Tracker.json"}}}]},
            {"name": "Spawner", "components": [{"type": "ImageTrackingObjectManager", "fields": {
                "m_ImageManager": {"ref": "origin"}, "m_ImageLibrary": {"asset": "Libraries/Spawner.json"})" +
                            templates + "}}]}]}");
        spawner = Engine::SceneObject::Find("Spawner")->GetComponent<ImageTrackingObjectManager>();
    }

    static Engine::SceneObject* Spawned(const std::string& name) { return Engine::SceneObject::Find(name); }
    // Compares position and rotation exactly, with no tolerance, so the spawner must copy the
    // picture's pose unchanged. A null object is reported as a failure and not dereferenced, so
    // callers can pass a lookup by name directly.
    static testing::AssertionResult At(const Engine::SceneObject* object, const Pose& pose) {
        if (!object) {
            return testing::AssertionFailure() << "no object";
        }
        const Engine::Transform& transform = object->GetTransform();
        if (transform.Position() != pose.position || transform.Rotation() != pose.rotation) {
            return testing::AssertionFailure() << "at " << transform.Position();
        }
        return testing::AssertionSuccess();
    }

    ImageTrackingObjectManager* spawner = nullptr;
};

// The steps build on each other: every pose checked later depends on which moves the spawner was
// allowed to follow before.
TEST_F(SpawnerTest, EachPictureGetsItsObjectWhichFollowsItWhileTrackedAndGoesWithIt) {
    LoadScene(6);
    const Pose first{{1, 0, 0}, Quaternion::Euler(0, 30, 0)};
    ARDevice().AddPicture("P0", first);
    StepFrames(1);
    ASSERT_TRUE(At(Spawned("One"), first));
    EXPECT_EQ(Spawned("One")->Parent(), nullptr) << "spawned objects belong to the scene";

    // One notification: image 2 added, image 0 updated in full tracking.
    const Pose moved{{2, 0, 1}, Quaternion::Euler(0, 60, 0)};
    const Pose third{{0, 3, 0}, Quaternion::Euler(10, 0, 0)};
    ARDevice().MovePicture("P0", moved);
    ARDevice().AddPicture("P2", third);
    StepFrames(1);
    EXPECT_TRUE(At(Spawned("One"), moved));
    EXPECT_TRUE(At(Spawned("Three"), third));

    // Limited tracking leaves the object where it was; the sixth picture has no slot.
    ARDevice().SetPictureState("P2", TrackingState::Limited);
    // P2 moves to `first` while tracking is limited, so "Three" must stay at `third`. This pending
    // move is what the spawner catches up with once it is enabled again below.
    ARDevice().MovePicture("P2", first);
    ARDevice().AddPicture("P5", first);
    StepFrames(1);
    EXPECT_TRUE(At(Spawned("Three"), third));
    for (const char* none : {"Two", "Four", "Five"}) {
        EXPECT_EQ(Spawned(none), nullptr) << none;
    }

    // A disabled spawner no longer follows; enabled again it does.
    ARDevice().SetPictureState("P2", TrackingState::Tracking);
    spawner->SetEnabled(false);
    StepFrames(1);
    EXPECT_TRUE(At(Spawned("Three"), third));
    spawner->SetEnabled(true);
    StepFrames(1);
    EXPECT_TRUE(At(Spawned("Three"), first));

    // The reference turns false when its object is destroyed, which tells a destroyed object from
    // one that was merely renamed or hidden.
    Engine::Ref<Engine::SceneObject> lost(Spawned("One"));
    ARDevice().RemovePicture("P0");
    StepFrames(1);
    EXPECT_FALSE(lost) << "the lost picture's object is destroyed";
    const Pose again{{5, 5, 5}, Quaternion::Identity()};
    ARDevice().AddPicture("P0", again);
    StepFrames(1);
    EXPECT_TRUE(At(Spawned("One"), again)) << "found again: a fresh object at the new pose";
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

// P0 and P4 are fully tracked and P1 is limited, so three pictures are present but the count is 2.
TEST_F(SpawnerTest, NumberOfTrackedImagesCountsOnlyFullTracking) {
    LoadScene(6);
    ARDevice().AddPicture("P0", {});
    ARDevice().AddPicture("P1", {}, TrackingState::Limited);
    ARDevice().AddPicture("P4", {});
    StepFrames(1);
    EXPECT_EQ(spawner->NumberOfTrackedImages(), 2);
}

TEST_F(SpawnerTest, ALibraryOfFewerThanFiveImagesIsAnErrorAndSpawnsNothing) {
    LoadScene(3);
    const auto errors = LogLines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("3 images"));
    // The tracker knows P0 from its own library of six, so nothing spawns because the spawner
    // refused its short library, not because the picture went unseen.
    ARDevice().AddPicture("P0", {});
    StepFrames(1);
    EXPECT_EQ(Spawned("One"), nullptr);
}

} // namespace ActivityTests
