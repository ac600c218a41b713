/*
 * Tests cameras in a world with a fixed screen size: which one is the main camera, the order of
 * the full list, the editing of a camera's stack, projection to screen points, and loading from
 * scene data. The tests build cameras through MakeCamera() and compare them by address, with
 * Live() turning a stack's handles into plain pointers.
 */
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Tests/Fixtures/TestWorld.h"

#include <stdexcept>

using namespace Engine;

namespace RenderingTests {
namespace {

class CameraWorld : public Morvane::Testing::TestWorld {
public:
    CameraWorld() { GetDevice().SetNativeSize(1000, 2000); } // landscape-left: 2000 x 1000
    Camera& MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
        SceneObject& o = TestScene().CreateObject(name);
        o.SetTag(tag);
        return o.AddComponent<Camera>();
    }
    static std::vector<Camera*> Live(const Camera& camera) {
        std::vector<Camera*> out;
        for (const auto& c : camera.Stack()) {
            out.push_back(c.Get());
        }
        return out;
    }
};

TEST_F(CameraWorld, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& disabled = MakeCamera("Disabled", "MainCamera");
    disabled.SetEnabled(false);
    MakeCamera("Untagged");
    Camera& inactive = MakeCamera("Inactive", "MainCamera");
    inactive.GetSceneObject().SetActive(false);
    // Created after the disabled and the inactive camera with the same tag, so both must be
    // skipped to reach it.
    Camera& main = MakeCamera("Main", "MainCamera");
    Camera& second = MakeCamera("Second", "MainCamera");
    EXPECT_EQ(Camera::Main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    Destroy(second.GetSceneObject());
    // The lookup is checked after a frame has run, so the test does not ask for the destroyed
    // camera to be gone at once.
    StepFrames(1);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraWorld, AllCamerasAreTheEnabledOnesByDepth) {
    Camera& a = MakeCamera("A");
    a.depth = 2;
    Camera& b = MakeCamera("B");
    b.depth = -1;
    Camera& c = MakeCamera("C");
    c.depth = 2;
    MakeCamera("Off").SetEnabled(false);
    // Depth -1 comes first; A and C share depth 2 and keep the order in which they were created.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&b, &a, &c}));
}

TEST_F(CameraWorld, StackInsertsAtAnIndexAndRemovesTheFirstOccurrence) {
    Camera& base = MakeCamera("Base", "MainCamera");
    Camera& ui = MakeCamera("UI");
    Camera& fx = MakeCamera("FX");
    Camera& hud = MakeCamera("HUD");
    // An index may equal the stack's size, which appends, but may not exceed it.
    EXPECT_THROW(base.InsertInStack(1, ui), std::out_of_range) << "index 1 of an empty stack";
    EXPECT_TRUE(base.Stack().empty());
    base.InsertInStack(0, ui);
    base.InsertInStack(1, fx);
    base.InsertInStack(1, hud); // takes the place, fx moves back
    EXPECT_EQ(Live(base), (std::vector<Camera*>{&ui, &hud, &fx}));
    EXPECT_THROW(base.InsertInStack(-1, ui), std::out_of_range);
    EXPECT_THROW(base.InsertInStack(4, ui), std::out_of_range);
    // Adds a duplicate at the end: UI, HUD, FX, UI. The first removal takes the one at index 0,
    // the next takes the last, and a third finds nothing and returns false.
    base.InsertInStack(3, ui);
    EXPECT_TRUE(base.RemoveFromStack(ui));
    EXPECT_EQ(Live(base), (std::vector<Camera*>{&hud, &fx, &ui}));
    EXPECT_TRUE(base.StackContains(ui));
    EXPECT_TRUE(base.RemoveFromStack(ui));
    EXPECT_FALSE(base.RemoveFromStack(ui));
    EXPECT_FALSE(base.StackContains(ui));

    Destroy(hud.GetSceneObject());
    StepFrames(1);
    EXPECT_EQ(Live(base), (std::vector<Camera*>{&fx}));
    // With HUD destroyed, index 1 lies after FX. If the dead entry still held a place, UI would
    // land before FX instead.
    base.InsertInStack(1, ui); // positions count live cameras only
    EXPECT_EQ(Live(base), (std::vector<Camera*>{&fx, &ui}));
}

TEST_F(CameraWorld, WorldToScreenPointProjectsWithTheCameraPoseAndFieldOfView) {
    Camera& camera = MakeCamera("Main", "MainCamera");
    // Half of 90 degrees has a tangent of 1, so at depth z the view reaches z up and down, and 2z
    // sideways on this 2:1 screen.
    camera.fieldOfView = 90; // the screen's top edge is at y = z
    struct Case {
        Vector3 position, euler, world, screen;
    };
    // Screen x and y are pixels from the bottom left, and z is the depth along the view. For (10,
    // 0, 5) the half width is 10, so the point sits on the right edge at 2000. A yaw of 90 looks
    // along +x with -z to the right, so (10, 0, 20) has depth 10 and falls on the left edge. A
    // point behind the camera gets a negative depth.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {1000, 500, 10}},
        {{0, 0, 0}, {0, 0, 0}, {0, 10, 10}, {1000, 1000, 10}},
        {{0, 0, 0}, {0, 0, 0}, {-20, -10, 10}, {0, 0, 10}},
        {{0, 0, 0}, {0, 0, 0}, {10, 0, 5}, {2000, 500, 5}},
        {{0, 0, -4}, {0, 0, 0}, {0, 0, 0}, {1000, 500, 4}},
        {{0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {1000, 500, 10}},
        {{0, 0, 0}, {0, 90, 0}, {10, 0, 20}, {0, 500, 10}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, -3}, {1000, 500, -3}},
    };
    for (const auto& c : cases) {
        camera.GetTransform().SetPosition(c.position);
        camera.GetTransform().SetEulerAngles(c.euler);
        Vector3 screen = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-2) << c.world << " from " << c.position << c.euler;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-2) << c.world << " from " << c.position << c.euler;
        EXPECT_NEAR(screen.z, c.screen.z, 1e-4) << c.world << " from " << c.position << c.euler;
    }
}

// The stack refers to an object that comes later in the list, so references must resolve across
// the whole scene. The main camera names no render type and is expected to default to Base.
TEST_F(CameraWorld, SceneDataSetsRenderTypeAndStack) {
    LoadSceneFromString(R"({"objects": [
      {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {
         "depth": -1, "fieldOfView": 45, "stack": [{"ref": "ui"}]}}]},
      {"id": "ui", "name": "UICamera", "components": [{"type": "Camera", "fields": {"renderType": "overlay"}}]}]})");
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    Camera* ui = SceneObject::Find("UICamera")->GetComponent<Camera>();
    EXPECT_EQ(ui->renderType, CameraRenderType::Overlay);
    EXPECT_EQ(main->renderType, CameraRenderType::Base);
    EXPECT_FLOAT_EQ(main->fieldOfView, 45.0f);
    EXPECT_EQ(Live(*main), (std::vector<Camera*>{ui}));
}

} // namespace
} // namespace RenderingTests
