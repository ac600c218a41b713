/*
 * Checks the two ways of raising events: Event, which code subscribes to, and EventList, whose
 * bindings come from scene data. The Event tests pin down call order, which duplicate a removal
 * takes, and what happens when a target dies, a handler edits the event or a handler throws. The
 * EventList test loads a scene and raises events on a Recorder, then reads the results from the
 * target's fields and the shared call log.
 */
#include "Engine/Core/Event.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Time.h"
#include "Tests/Engine/Core/CoreWorld.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace CoreTests {
namespace {

class Events : public CoreWorld {};

// Heard writes through out without a check, so out must be set before an event reaches the
// listener.
struct Listener : Component {
    std::vector<std::string>* out = nullptr;
    std::string name;
    void Heard(int value) { out->push_back(name + std::to_string(value)); }
};

TEST_F(Events, OrderDuplicatesAndRemovalOfTheMostRecentSubscription) {
    std::vector<std::string> heard;
    SceneObject& object = TestScene().CreateObject("O");
    auto& a = object.AddComponent<Listener>();
    auto& b = object.AddComponent<Listener>();
    a.out = b.out = &heard;
    a.name = "a";
    b.name = "b";
    Event<int> event;
    // Raising an event without subscribers is allowed and leaves no trace in the list checked
    // below.
    event.Invoke(0);
    event.Add(&a, &Listener::Heard);
    event.Add(&b, &Listener::Heard);
    event.Add(&a, &Listener::Heard);
    event.Invoke(1);
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "a1"));
    heard.clear();
    // The subscriptions are a, b, a. Removal searches from the newest, so the last a goes and a, b
    // remain; taking the first would leave b, a.
    event.Remove(&a, &Listener::Heard);
    event.Invoke(2);
    EXPECT_THAT(heard, ElementsAre("a2", "b2")) << "the most recent subscription went";
    heard.clear();
    event.Remove(&b, &Listener::Heard);
    // Nothing of b is left by now, and removing it again must be harmless.
    event.Remove(&b, &Listener::Heard);
    event.Invoke(3);
    EXPECT_THAT(heard, ElementsAre("a3"));
}

TEST_F(Events, AHandlerWhoseTargetWasDestroyedIsSkipped) {
    std::vector<std::string> heard;
    SceneObject& object = TestScene().CreateObject("O");
    auto& a = object.AddComponent<Listener>();
    a.out = &heard;
    a.name = "a";
    Event<int> event;
    event.Add(&a, &Listener::Heard);
    Destroy(object);
    // Destruction waits for the end of the frame, so a frame has to pass before the target is
    // really gone.
    StepFrames(1);
    event.Invoke(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(Events, HandlersMayChangeTheEventWhileItRuns) {
    Event<> event;
    int calls = 0;
    // Captured by reference: the first handler is added before this id exists and reads it when
    // the event is raised.
    SubscriptionId second = 0;
    event.Add([&] {
        ++calls;
        event.Remove(second);
        event.Add([&] { calls += 100; });
    });
    second = event.Add([&] { calls += 10; });
    event.Invoke();
    // The first handler adds 1 and removes the second, which still runs from the snapshot and adds
    // 10. The handler worth 100 joins too late for this raise.
    EXPECT_EQ(calls, 11) << "the snapshot taken at raise time runs";
}

TEST_F(Events, AThrowingHandlerDoesNotStopTheOthers) {
    Event<> event;
    int calls = 0;
    event.Add([] { throw std::runtime_error("handler failed"); });
    event.Add([&] { ++calls; });
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(HasLog("Exception in event handler: handler failed", LogLevel::Error));
}

TEST_F(Events, SceneEventListsCallBindingsWithFixedOrRaisedArgumentsThenListeners) {
    LoadSceneFromString(R"({"objects": [
      {"name": "Button", "components": [{"type": "Recorder", "id": "button", "fields": {
        "label": "button",
        "onPoke": [{"target": {"ref": "t"}, "op": "Poke"}, {"target": {"ref": "t"}, "op": "Say", "arg": "hi"},
                   {"target": {"ref": "panel"}, "op": "SetActive", "arg": false}],
        "onNumber": [{"target": {"ref": "t"}, "op": "Take"}, {"target": {"ref": "t"}, "op": "Take", "arg": 100}]}}]},
      {"name": "Target", "components": [{"type": "Recorder", "id": "t", "fields": {"label": "t"}}]},
      {"name": "Panel", "id": "panel"}
    ]})");
    auto* button = SceneObject::Find("Button")->GetComponent<Recorder>();
    auto* target = SceneObject::Find("Target")->GetComponent<Recorder>();
    int listened = 0;
    button->onNumber.AddListener([&](int v) { listened = v; });
    // Drops the hook lines written while loading, so that only the effects of onPoke are compared.
    Calls().clear();
    button->onPoke.Invoke();
    EXPECT_THAT(Calls(), ElementsAre("t.Poke"));
    EXPECT_EQ(target->lastText, "hi");
    // Find skips inactive objects, so null here means that the SetActive binding ran with its
    // fixed false.
    EXPECT_EQ(SceneObject::Find("Panel"), nullptr);
    button->onNumber.Invoke(5);
    // The binding without "arg" passes on the raised 5 and the other passes its fixed 100. Take
    // adds up, so 105 shows that both ran.
    EXPECT_EQ(target->received, 105);
    EXPECT_EQ(listened, 5);
}

} // namespace
} // namespace CoreTests
