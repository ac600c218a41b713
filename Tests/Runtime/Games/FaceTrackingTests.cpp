/*
 * Tests the face activity from creation to teardown: it asks the AR camera for the user-facing
 * direction, finds the face manager through the activity screen and hands it the face template.
 * Destroying the content turns the camera back to the world. The tests load a scene first and the
 * content second, because the content looks up camera and screen as it is created.
 */
#include "Tests/Runtime/Games/ActivityScreenWorld.h"

#include "Engine/AR/ARFace.h"
#include "Engine/AR/ARWorld.h"
#include "Engine/Core/SceneBuilder.h"
#include "Engine/Core/Template.h"

namespace Morvane::Testing {
namespace {

using Base::Games::GameController;
using Engine::CameraFacingDirection;

class FaceTracking : public ActivityScreenWorld {
protected:
    Engine::Ref<Engine::Template> Mask() {
        return World().Assets().Create<Engine::Template>(
            Engine::SceneBuilder::ParseJson(R"({"object": {"name": "Mask"}})", "mask.template.json"),
            "mask.template.json");
    }
    // The campaign content: its controller is created with the face template already set.
    FaceTrackingController& LoadContent(Engine::Ref<Engine::Template> faceTemplate) {
        Engine::SceneObject& content = TestScene().CreateObject("FaceContent");
        // The object stays off until faceTemplate is set, because switching it on is what runs the
        // creation steps that use the template.
        content.SetActive(false);
        auto& faces = content.AddComponent<FaceTrackingController>();
        faces.faceTemplate = faceTemplate;
        content.SetActive(true);
        return faces;
    }
    // The lookup result is dereferenced, so the scene must already hold this object with its
    // camera manager.
    Engine::ARCameraManager& Camera() { return *Object("AR Camera").GetComponent<Engine::ARCameraManager>(); }
    Engine::ARFaceManager& Faces() { return *Panel("Faces").GetComponent<Engine::ARFaceManager>(); }
};

TEST_F(FaceTracking, FrontCameraWhileTheContentLivesAndTheFaceObjectOnTheFace) {
    LoadMainScene();
    AddController(GameType::faceTracking);
    Engine::Ref<Engine::Template> mask = Mask();
    FaceTrackingController& faces = LoadContent(mask);
    EXPECT_EQ(GameController::facetrackingController.Get(), &faces);
    EXPECT_EQ(faces.cameraManager.Get(), &Camera());
    EXPECT_EQ(Camera().RequestedFacingDirection(), CameraFacingDirection::User);
    EXPECT_EQ(faces.faceManager.Get(), &Faces());
    EXPECT_EQ(Faces().FacePrefab(), mask);

    // Set-up by the content's image library gives the template again.
    Faces().SetFacePrefab(nullptr);
    // No image tracker is needed here: for this game type the call only leads to the face template
    // being set again.
    GameController::instance->Setup(nullptr);
    EXPECT_EQ(Faces().FacePrefab(), mask);

    // The face manager picks up the new face in the next frame and builds its object from the
    // template, hence the name Mask below.
    const Engine::TrackableId id = World().GetService<Engine::ARWorld>().AddFace({{0, 1.5f, 0.3f}, {}});
    StepFrames(1);
    Engine::ARFace* face = Faces().GetFace(id);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetSceneObject().Name(), "Mask");

    Engine::Destroy(faces.GetSceneObject());
    StepFrames(1);
    EXPECT_EQ(Camera().RequestedFacingDirection(), CameraFacingDirection::World);
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

TEST_F(FaceTracking, CreationStopsWithAnErrorAtAMissingCameraOrScreenButKeepsItsSlot) {
    struct Case {
        const char* name;
        const char* scene;
        // The direction expected right after creation. The camera is handled before the screen, so
        // only the case that lacks just the screen has already switched to User.
        CameraFacingDirection camera;
    };
    const Case cases[] = {
        {"no object tagged ARCamera", R"({"objects": [{"name": "AR Camera",
            "components": [{"type": "ARCameraManager"}]}]})",
         CameraFacingDirection::World},
        {"no camera manager on it", R"({"objects": [{"name": "AR Camera", "tag": "ARCamera"},
            {"name": "Other", "components": [{"type": "ARCameraManager"}]}]})",
         CameraFacingDirection::World},
        {"no activity screen", R"({"objects": [{"name": "AR Camera", "tag": "ARCamera",
            "components": [{"type": "ARCameraManager"}]}]})",
         CameraFacingDirection::User},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh world, or the cameras of the case before would be found as well.
        Restart();
        ClearLog();
        LoadSceneFromString(c.scene);
        FaceTrackingController& faces = LoadContent(Mask());
        EXPECT_EQ(GameController::facetrackingController.Get(), &faces);
        // Creation stops at the first thing missing, so there is one error and not one for each
        // later step.
        EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
        // Looks at every manager because the second case puts one on an untagged object, which
        // must not be used instead.
        for (auto* manager : World().FindObjectsOfType<Engine::ARCameraManager>()) {
            EXPECT_EQ(manager->RequestedFacingDirection(), c.camera);
        }
        EXPECT_FALSE(faces.faceManager);

        // Tearing such content down turns nothing it did not turn.
        Engine::Destroy(faces.GetSceneObject());
        StepFrames(1);
        for (auto* manager : World().FindObjectsOfType<Engine::ARCameraManager>()) {
            EXPECT_EQ(manager->RequestedFacingDirection(), CameraFacingDirection::World);
        }
    }
}

TEST_F(FaceTracking, AScreenWithoutAFaceManagerIsAnErrorAtEverySetup) {
    LoadMainScene();
    // The face manager itself stays in the scene. Only the screen's reference is cleared, so the
    // last check shows that no other way to it is tried.
    screen->faceManager = nullptr;
    FaceTrackingController& faces = LoadContent(Mask());
    // This error comes from the setup that creation runs; the explicit call below adds the second.
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
    faces.Setup();
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 2u);
    EXPECT_FALSE(Faces().FacePrefab());
}

} // namespace
} // namespace Morvane::Testing
