/*
 * Pins down when component hooks run and what the object tree looks like at that moment. Tests
 * build objects from scene data, templates or direct calls, step frames, and compare the order of
 * lines that Recorders wrote to the shared log. The same setup covers activation, deferred
 * destruction, type registration, component lookup, clocks and transforms. Order is the contract
 * here: create and enable happen at once, start waits for the next frame, and destruction waits
 * for the end of the frame.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Tests/Engine/Core/CoreWorld.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace CoreTests {
namespace {

class Lifecycle : public CoreWorld {};

// Holds the shapes that make order visible: two components on one object, a child, an inactive
// child and a second root.
constexpr const char* twoLevelScene = R"({"objects": [
  {"name": "A", "components": [{"type": "Recorder", "fields": {"label": "a1"}},
                               {"type": "Recorder", "fields": {"label": "a2"}}],
   "children": [{"name": "B", "components": [{"type": "Recorder", "fields": {"label": "b"}}]},
                {"name": "Off", "active": false, "components": [{"type": "Recorder", "fields": {"label": "off"}}]}]},
  {"name": "C", "components": [{"type": "Recorder", "fields": {"label": "c"}}]}
]})";

TEST_F(Lifecycle, LoadCreatesAndEnablesDepthFirstThenStartsBeforeTheFirstUpdate) {
    LoadSceneFromString(twoLevelScene);
    // Create and enable run as a pair for one component before the next is touched, and A's child
    // B comes before the sibling root C. Nothing from "off" appears, because its object is
    // inactive.
    EXPECT_THAT(Calls(), ElementsAre("a1.OnCreate", "a1.OnEnable", "a2.OnCreate", "a2.OnEnable", "b.OnCreate",
                                     "b.OnEnable", "c.OnCreate", "c.OnEnable"));
    Calls().clear();
    // Recorders keep quiet about updates unless asked, so this has to be set before the frame
    // under test.
    for (auto* r : World().FindObjectsOfType<Recorder>()) {
        r->logUpdates = true;
    }
    StepFrames(1);
    // All starts come before the first update; they are not interleaved component by component.
    EXPECT_THAT(Calls(), ElementsAre("a1.OnStart", "a2.OnStart", "b.OnStart", "c.OnStart", "a1.OnUpdate",
                                     "a2.OnUpdate", "b.OnUpdate", "c.OnUpdate"));
}

TEST_F(Lifecycle, AParentBeingCreatedSeesItsChildrenActive) {
    struct Counter : Component {
        std::size_t seen = 0;
        // Runs before the child's own OnCreate, as creation goes from parent to child. The lookup
        // counts active objects unless told otherwise, so a result of 1 means the child was
        // already attached and active.
        void OnCreate() override { seen = GetSceneObject().GetComponentsInChildren<Recorder>().size(); }
    };
    TypeRegistry::Instance().Register<Counter>("ChildCounter");
    LoadSceneFromString(R"({"objects": [{"name": "P", "components": [{"type": "ChildCounter"}],
        "children": [{"name": "C", "components": [{"type": "Recorder", "fields": {"label": "c"}}]}]}]})");
    EXPECT_EQ(SceneObject::Find("P")->GetComponent<Counter>()->seen, 1u);
}

TEST_F(Lifecycle, RegisteringABaseAgainKeepsItsSubclassesWorking) {
    struct Sub : Recorder {};
    TypeRegistry::Instance().Register<Sub>("SubRecorder").Base<Recorder>();
    // The fixture registered Recorder once already. Doing it again after Sub named it as a base
    // must not cut that link, or Poke could no longer be found through Sub.
    Recorder::RegisterType();
    SceneObject& object = TestScene().CreateObject("O");
    object.AddComponent<Sub>().label = "sub";
    EXPECT_TRUE(TypeRegistry::Call(*object.GetComponent<Sub>(), "Poke"));
    EXPECT_EQ(Calls().back(), "sub.Poke");
}

TEST_F(Lifecycle, AnObjectCreatedInactiveIsCreatedWhenFirstActivated) {
    LoadSceneFromString(twoLevelScene);
    StepFrames(1);
    Calls().clear();
    // Reached through its parent because SceneObject::Find does not return inactive objects.
    SceneObject* off = SceneObject::Find("A")->FindChild("Off");
    ASSERT_NE(off, nullptr);
    off->SetActive(true);
    // Both hooks have run by the time SetActive returns; OnStart still waits for the next frame.
    EXPECT_THAT(Calls(), ElementsAre("off.OnCreate", "off.OnEnable"));
    StepFrames(1);
    EXPECT_THAT(Calls(), ElementsAre("off.OnCreate", "off.OnEnable", "off.OnStart"));
}

TEST_F(Lifecycle, InstantiatingATemplateRunsTheSameHooksAtThePose) {
    Template prefab(nlohmann::json::parse(R"({"object": {"name": "P",
        "components": [{"type": "Recorder", "fields": {"label": "p"}}],
        "children": [{"name": "Q", "components": [{"type": "Recorder", "fields": {"label": "q"}}]}]}})"),
                    "P.template.json");
    TestScene();
    SceneObject& made = World().Instantiate(prefab, Vector3{1, 2, 3}, Quaternion::Euler(0, 90, 0));
    // Same order as a scene load, and no frame has been stepped: the hooks run inside Instantiate.
    EXPECT_THAT(Calls(), ElementsAre("p.OnCreate", "p.OnEnable", "q.OnCreate", "q.OnEnable"));
    EXPECT_EQ(made.GetTransform().Position(), (Vector3{1, 2, 3}));
    SceneObject& parent = TestScene().CreateObject("Parent");
    // This overload takes a parent in place of a pose and hangs the new object under it.
    SceneObject& child = World().Instantiate(prefab, &parent);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(Lifecycle, DeactivatingEndsRoutinesButDisablingTheComponentDoesNot) {
    SceneObject& object = TestScene().CreateObject("O");
    Recorder& r = AddRecorder(object, "r");
    int ticks = 0;
    auto counting = [](int* t) -> Routine {
        for (;;) {
            ++*t;
            co_await NextFrame{};
        }
    };
    r.StartRoutine(counting(&ticks));
    // The first step runs inside StartRoutine, so the count is 1 before any frame. The two frames
    // below bring it to 3.
    EXPECT_EQ(ticks, 1);
    r.SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(ticks, 3) << "a disabled component's routines keep running";
    EXPECT_EQ(Calls().back(), "r.OnDisable");
    object.SetActive(false);
    StepFrames(2);
    EXPECT_EQ(ticks, 3) << "deactivating the object ends its routines";
    object.SetActive(true);
    StepFrames(2);
    EXPECT_EQ(ticks, 3) << "reactivating does not bring them back";
}

TEST_F(Lifecycle, ParentDeactivationDisablesChildrenAndStopsTheirRoutines) {
    SceneObject& parent = TestScene().CreateObject("P");
    SceneObject& child = parent.CreateChild("C");
    Recorder& r = AddRecorder(child, "c");
    int ticks = 0;
    // The lambda is a temporary that dies with this statement while the coroutine lives on. The
    // pointer is therefore a parameter, which is copied into the coroutine's frame; a capture
    // would be left dangling.
    r.StartRoutine([](int* t) -> Routine {
        for (;;) {
            ++*t;
            co_await NextFrame{};
        }
    }(&ticks));
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Deactivating the parent leaves the child's own flag alone. Only the combined state changes,
    // and that is enough to call OnDisable and end the routine.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(Calls().back(), "c.OnDisable");
    StepFrames(2);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Lifecycle, DestructionIsDeferredToTheFrameEndAndUnsetsRefs) {
    SceneObject& parent = TestScene().CreateObject("P");
    SceneObject& child = parent.CreateChild("C");
    AddRecorder(parent, "p");
    Recorder& c = AddRecorder(child, "c");
    Ref<SceneObject> parentRef(parent);
    Ref<Recorder> childRef(c);
    StepFrames(1);
    Calls().clear();
    Destroy(parent);
    // A second request in the same frame must not run the hooks twice; the exact list below would
    // show it.
    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    EXPECT_TRUE(Calls().empty());
    StepFrames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // Children go before their parent, and each component is disabled before it is destroyed.
    EXPECT_THAT(Calls(), ElementsAre("c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"));
    // Using a reference whose target is gone throws instead of touching a dead object.
    EXPECT_THROW(childRef->Poke(), MissingReference);
    EXPECT_EQ(SceneObject::Find("P"), nullptr);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    SceneObject& object = TestScene().CreateObject("O");
    Recorder& a = AddRecorder(object, "a");
    AddRecorder(object, "b");
    Destroy(a);
    StepFrames(1);
    ASSERT_EQ(object.GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(object.GetComponent<Recorder>()->label, "b");
}

TEST_F(Lifecycle, ComponentsByTypeOnChildrenAndParentsActiveOnlyOrAll) {
    SceneObject& root = TestScene().CreateObject("Root");
    SceneObject& on = root.CreateChild("On");
    SceneObject& off = root.CreateChild("Off");
    AddRecorder(on, "on");
    AddRecorder(off, "off");
    off.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search starts at the object itself, so it finds the object's own transform and not the
    // parent's.
    EXPECT_EQ(on.GetComponentInParent<Transform>(), &on.GetTransform());
    root.SetTag("Player");
    EXPECT_EQ(SceneObject::FindWithTag("Player"), &root);
    EXPECT_EQ(SceneObject::Find("Off"), nullptr) << "finding by name sees active objects only";
    EXPECT_EQ(root.FindChild("Off"), &off);
}

TEST_F(Lifecycle, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Throwing : Component {
        void OnUpdate() override { throw std::runtime_error("bad update"); }
    };
    SceneObject& object = TestScene().CreateObject("O");
    // Added before the Recorder so that its update fails first; the Recorder's line then shows
    // that the rest of the frame still ran.
    object.AddComponent<Throwing>();
    Recorder& r = AddRecorder(object, "r");
    r.logUpdates = true;
    StepFrames(1);
    EXPECT_TRUE(HasLogContaining("bad update"));
    EXPECT_EQ(Calls().back(), "r.OnUpdate");
}

TEST_F(Lifecycle, ClocksAndTimeScale) {
    StepFrames(64);
    // A frame lasts 1/64 s, so 64 frames make one second. The step is a power of two, which keeps
    // the sums exact and allows these strict comparisons.
    EXPECT_DOUBLE_EQ(World().TimeSinceStart(), 1.0);
    World().SetTimeScale(0.5);
    StepFrames(64);
    // At half scale 64 frames add only 0.5 s, and one frame's delta is 1/128 s.
    EXPECT_DOUBLE_EQ(World().TimeSinceStart(), 1.5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 128);
    LoadSceneFromString(R"({"objects": []})");
    StepFrames(64);
    // The level clock starts again with the load while the time scale stays at 0.5: 64 / 128 =
    // 0.5.
    EXPECT_DOUBLE_EQ(World().TimeSinceLevelLoad(), 0.5);
}

TEST_F(Lifecycle, TransformComposesThroughParents) {
    SceneObject& parent = TestScene().CreateObject("P");
    SceneObject& child = parent.CreateChild("C");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalPosition({0, 0, 1});
    Vector3 world = child.GetTransform().Position();
    // Scale comes first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the
    // quarter turn about y makes it (2, 0, 0), and the parent's position brings x to 12.
    EXPECT_NEAR(world.x, 12, 1e-4);
    EXPECT_NEAR(world.z, 0, 1e-4);
    child.GetTransform().SetPosition({10, 5, 0});
    // The world offset from the parent is (0, 5, 0), and dividing by its scale of 2 gives 2.5.
    EXPECT_NEAR(child.GetTransform().LocalPosition().y, 2.5, 1e-4);
    EXPECT_NEAR(child.GetTransform().Forward().x, 1, 1e-4);
    // Without a parent, local and world values are the same, so the local position has to be
    // recomputed: y goes from 2.5 to 5.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 10, 1e-4) << "world pose kept";
    EXPECT_NEAR(child.GetTransform().LocalPosition().y, 5, 1e-4);
}

} // namespace
} // namespace CoreTests
