/*
 * Adds, moves and removes faces on a simulated device and checks the objects the face manager
 * keeps for them. Device changes take effect in the scene when a frame is stepped, so each test
 * alters the device, steps and then looks. The fixture sums the sizes of the manager's change
 * lists into three running totals, which start at zero for each test.
 */
#include "Engine/AR/ARFace.h"
#include "Engine/AR/ARFaceManager.h"
#include "Engine/AR/ARSession.h"
#include "Engine/AR/ARWorld.h"
#include "Engine/Core/SceneBuilder.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Tests/Fixtures/TestWorld.h"

#include <vector>

namespace {

using Engine::ARFace;
using Engine::ARFaceManager;
using Engine::Pose;
using Engine::Quaternion;
using Engine::TrackingState;
using Engine::Vector3;

class ARFaceManagerTest : public Morvane::Testing::TestWorld {
public:
    ARFaceManagerTest() {
        // Lets template text name ARFace as a component; the mask in the second test depends on
        // it.
        Engine::ARFace::RegisterType();
        TestScene().CreateObject("AR Session").AddComponent<Engine::ARSession>();
        origin = &TestScene().CreateObject("XR Origin");
        manager = &origin->AddComponent<ARFaceManager>();
        // The totals add up over all the frames stepped, so a value of 1 also shows that no later
        // frame reported the same change again.
        manager->facesChanged.Add([this](const Engine::ARFacesChangedEventArgs& args) {
            added += static_cast<int>(args.added.size());
            updated += static_cast<int>(args.updated.size());
            removed += static_cast<int>(args.removed.size());
        });
    }
    Engine::ARWorld& Device() { return World().GetService<Engine::ARWorld>(); }
    // The argument is the inner text of the components array, so a caller passes component objects
    // without the enclosing brackets.
    Engine::Ref<Engine::Template> Mask(const std::string& components) {
        return World().Assets().Create<Engine::Template>(
            Engine::SceneBuilder::ParseJson(
                R"({"object": {"name": "Mask", "components": [)" + components + "]}}", "mask.template.json"),
            "mask.template.json");
    }

    Engine::SceneObject* origin;
    ARFaceManager* manager;
    int added = 0, updated = 0, removed = 0;
};

TEST_F(ARFaceManagerTest, FaceTemplateIsPlacedOnEachFaceAndFollowsIt) {
    manager->SetFacePrefab(Mask(""));
    const Engine::TrackableId id = Device().AddFace({{0, 1.6f, 0.4f}, Quaternion::Euler(0, 180, 0)});
    StepFrames(1);
    EXPECT_EQ(added, 1);
    ARFace* face = manager->GetFace(id);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetSceneObject().Name(), "Mask");
    // Faces hang under the object that carries the manager. With the origin left where it was
    // created, a face's world position equals the pose given to the device.
    EXPECT_EQ(face->GetSceneObject().Parent(), origin);
    EXPECT_EQ(face->GetTrackingState(), TrackingState::Tracking);
    EXPECT_EQ(face->GetTransform().Position(), (Vector3{0, 1.6f, 0.4f}));

    Device().MoveFace(id, {{0.1f, 1.5f, 0.4f}, Quaternion::Euler(0, 170, 0)});
    Device().SetFaceState(id, TrackingState::Limited);
    StepFrames(1);
    // The move and the state change fall in the same frame and are reported as one update of the
    // face.
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(face->GetTransform().Position(), (Vector3{0.1f, 1.5f, 0.4f}));
    EXPECT_EQ(face->GetTransform().Rotation(), Quaternion::Euler(0, 170, 0));
    EXPECT_EQ(face->GetTrackingState(), TrackingState::Limited);

    // Taken while the face still exists. A Ref tests false once its object is destroyed, whereas
    // the raw pointer cannot tell and must not be used after the removal.
    Engine::Ref<ARFace> kept(face);
    Device().RemoveFace(id);
    StepFrames(1);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(manager->TrackableCount(), 0);
    EXPECT_FALSE(kept);
    // The id dies with its face: the device refuses it and does not bring the face back.
    EXPECT_THROW(Device().MoveFace(id, {}), std::invalid_argument);
}

TEST_F(ARFaceManagerTest, ANewTemplateAppliesToFacesFoundAfterIt) {
    Device().AddFace({});
    StepFrames(1);
    ASSERT_EQ(manager->TrackableCount(), 1);
    EXPECT_EQ(manager->Trackables()[0]->GetSceneObject().Name(), "Face") << "no template: a bare object";

    // This template brings its own ARFace, so the manager could end up with two on one object; the
    // component count below rules that out.
    manager->SetFacePrefab(Mask(R"({"type": "ARFace"})"));
    Device().AddFace({});
    StepFrames(1);
    ASSERT_EQ(manager->TrackableCount(), 2);
    // The first face keeps the bare object it was given; setting a template does not rebuild faces
    // already placed.
    EXPECT_EQ(manager->Trackables()[0]->GetSceneObject().Name(), "Face");
    Engine::SceneObject& mask = manager->Trackables()[1]->GetSceneObject();
    EXPECT_EQ(mask.Name(), "Mask");
    EXPECT_EQ(mask.GetComponents<ARFace>().size(), 1u) << "the template's own face component is used";
}

TEST_F(ARFaceManagerTest, DisabledManagerPlacesNothing) {
    manager->SetEnabled(false);
    Device().AddFace({});
    StepFrames(2);
    EXPECT_EQ(added, 0);
    // The device does have a face here, so the absence of children shows that the disabled manager
    // did not act on it.
    EXPECT_EQ(origin->ChildCount(), 0u);
}

} // namespace
