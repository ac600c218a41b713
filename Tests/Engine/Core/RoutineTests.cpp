/*
 * Checks coroutines run by components: on which frame each kind of wait resumes, and what ends a
 * routine early. Most tests start a routine on a lazily made host object, step frames and look at
 * counters or logs that the routine writes through pointers. The first step runs inside
 * StartRoutine, so counts begin one ahead of the frames stepped. Asynchronous operations, delayed
 * calls by name and starting a routine by operation name are covered as well.
 */
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Tests/Engine/Core/CoreWorld.h"

#include <gmock/gmock.h>

#include <memory>

using namespace Engine;
using ::testing::ElementsAre;

namespace CoreTests {
namespace {

class Routines : public CoreWorld {
protected:
    Recorder& Host() {
        // The host is made on first use and then remembered. The pointer is not reset when the
        // world restarts or the host is destroyed, so a test that goes on after that must clear it
        // first.
        if (!host) {
            host = &AddRecorder(TestScene().CreateObject("Host"), "host");
        }
        return *host;
    }
    // The frame number at which each step ran.
    std::vector<std::uint64_t> frames;
    Recorder* host = nullptr;
};

// Records the frame before and after a single wait. The vector is written through a pointer after
// the call has returned, so it must outlive the routine.
Routine Waits(std::vector<std::uint64_t>* frames, int kind, double seconds) {
    frames->push_back(Time::FrameCount());
    switch (kind) {
    case 0:
        co_await NextFrame{};
        break;
    case 1:
        co_await Seconds{seconds};
        break;
    case 2:
        co_await EndOfFrame{};
        break;
    }
    frames->push_back(Time::FrameCount());
}

TEST_F(Routines, EachWaitResumesOnItsExactFrame) {
    struct Case {
        const char* name;
        int kind;
        double seconds;
        std::uint64_t resumeFrame;
    };
    // Started between frames 2 and 3 (frame time 1/64 s).
    const Case cases[] = {
        {"next frame", 0, 0, 3},
        {"zero seconds is the next frame", 1, 0, 3},
        {"a quarter second", 1, 0.25, 18},
        {"0.1 s, first frame past it", 1, 0.1, 9},
        {"end of the coming frame", 2, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The remembered host belonged to the world before the restart; clearing it makes Host()
        // build a new one.
        host = nullptr;
        frames.clear();
        StepFrames(2);
        Host().StartRoutine(Waits(&frames, c.kind, c.seconds));
        ASSERT_EQ(frames.size(), 1u) << "the first step runs at once";
        EXPECT_EQ(frames[0], 2u);
        StepUntil([&] { return frames.size() == 2; }, 100);
        EXPECT_EQ(frames.back(), c.resumeFrame);
    }
}

TEST_F(Routines, EndOfFrameRunsAfterLateWorkOfTheSameFrame) {
    std::vector<std::string> order;
    struct Late : Component {
        std::vector<std::string>* order = nullptr;
        void OnLateUpdate() override { order->push_back("late"); }
    };
    SceneObject& object = TestScene().CreateObject("O");
    object.AddComponent<Late>().order = &order;
    Recorder& r = AddRecorder(object, "r");
    StepFrames(1);
    r.StartRoutine([](std::vector<std::string>* o) -> Routine {
        co_await NextFrame{};
        o->push_back("routine");
        co_await EndOfFrame{};
        o->push_back("end of frame");
    }(&order));
    // The frame stepped above already wrote "late", which would spoil the exact order below.
    order.clear();
    StepFrames(1);
    // NextFrame resumes before the late updates of its frame and EndOfFrame after them, so a
    // single frame yields all three entries.
    EXPECT_THAT(order, ElementsAre("routine", "late", "end of frame"));
}

TEST_F(Routines, UntilAndAsyncOperationsResumeOnALaterFrame) {
    bool ready = false;
    AsyncOperation<int> op;
    int step = 0;
    // The operation is passed by value, yet its copy sees the result given to the original below:
    // copies share one state.
    Host().StartRoutine([](bool* r, AsyncOperation<int> o, int* s) -> Routine {
        Until ready{[r] { return *r; }};
        co_await ready;
        *s = 1;
        co_await o;
        *s = o.Result();
    }(&ready, op, &step));
    StepFrames(3);
    EXPECT_EQ(step, 0);
    ready = true;
    StepFrames(1);
    EXPECT_EQ(step, 1);
    // The result is only queued here. The next frame completes the operation and resumes the
    // routine within that same frame.
    op.Succeed(42);
    EXPECT_FALSE(op.IsDone()) << "done only at the next frame's asynchronous work";
    StepFrames(1);
    EXPECT_EQ(step, 42);
}

TEST_F(Routines, AConditionThatOwnsWhatItCapturesKeepsItUntilTheRoutineEnds) {
    auto flag = std::make_shared<bool>(false);
    bool resumed = false;
    // The pointer is held by the parameter and again by the lambda inside the condition; both live
    // in the coroutine's frame.
    Host().StartRoutine([](std::shared_ptr<bool> f, bool* done) -> Routine {
        Until ready{[f] { return *f; }};
        co_await ready;
        *done = true;
    }(flag, &resumed));
    StepFrames(2);
    *flag = true;
    StepFrames(1);
    EXPECT_TRUE(resumed);
    // Only the test's own pointer is left. A higher count would mean a leaked copy, a lower one a
    // copy released twice.
    EXPECT_EQ(flag.use_count(), 1) << "the routine's copies are gone with it, each once";
}

TEST_F(Routines, AnOperationCompletedInAnImmediateScopeIsDoneAtOnce) {
    AsyncOperation<int> later;
    AsyncOperation<int> now;
    int calls = 0;
    now.OnCompleted([&](const AsyncOperation<int>&) { ++calls; });
    // Queued before the scope opens, to show that the scope does not flush completions that were
    // already waiting.
    later.Succeed(1);
    {
        // Takes effect until the closing brace, so Succeed has to be called inside the block.
        AsyncQueue::Immediate atOnce;
        now.Succeed(2);
    }
    EXPECT_TRUE(now.IsDone());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(later.IsDone()) << "outside the scope completion still waits for the frame";
    StepFrames(1);
    EXPECT_TRUE(later.IsDone());
}

TEST_F(Routines, AwaitingAnotherRoutineWaitsForItsEnd) {
    std::vector<std::string> log;
    auto inner = [](std::vector<std::string>* l) -> Routine {
        l->push_back("inner start");
        co_await Seconds{0.5};
        l->push_back("inner end");
    };
    Host().StartRoutine([](std::vector<std::string>* l, Routine child) -> Routine {
        l->push_back("outer start");
        co_await std::move(child);
        l->push_back("outer end");
    }(&log, inner(&log)));
    // Calling inner only creates the routine; its body starts when the outer one awaits it. That
    // is why "outer start" comes first although inner(&log) was evaluated earlier.
    EXPECT_THAT(log, ElementsAre("outer start", "inner start"));
    StepSeconds(0.5);
    StepFrames(1);
    EXPECT_THAT(log, ElementsAre("outer start", "inner start", "inner end", "outer end"));
}

TEST_F(Routines, ARoutineStartedOnAnInactiveObjectDoesNotRun) {
    SceneObject& object = TestScene().CreateObject("O");
    Recorder& r = AddRecorder(object, "r");
    object.SetActive(false);
    int ran = 0;
    RoutineId id = r.StartRoutine([](int* n) -> Routine {
        ++*n;
        co_return;
    }(&ran));
    // A refused start gives an id that tests false, and not even the first step runs, though it
    // normally runs at once.
    EXPECT_FALSE(id);
    EXPECT_EQ(ran, 0);
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutine) {
    int other = 0;
    Host().StartRoutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("step failed");
    }());
    Host().StartRoutine([](int* n) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++*n;
        }
    }(&other));
    StepFrames(3);
    EXPECT_TRUE(HasLog("Exception in routine: step failed", LogLevel::Error));
    // This routine counts after its wait, so three frames give 3. The other one failed during the
    // first of them without disturbing it.
    EXPECT_EQ(other, 3);
}

TEST_F(Routines, StopByHandleAndStopAllAndDestruction) {
    int a = 0, b = 0;
    auto loop = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await NextFrame{};
        }
    };
    RoutineId first = Host().StartRoutine(loop(&a));
    Host().StartRoutine(loop(&b));
    Host().StopRoutine(first);
    StepFrames(1);
    // The routine stopped by its id keeps the one step from its start; the other gained a step in
    // the frame.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    Host().StopAllRoutines();
    StepFrames(1);
    EXPECT_EQ(b, 2);
    Host().StartRoutine(loop(&b));
    Destroy(Host().GetSceneObject());
    StepFrames(2);
    // Starting the loop again takes b from 2 to 3 at once. Destruction is deferred, so the next
    // frame still brings it to 4.
    EXPECT_EQ(b, 4) << "it runs once more in the frame whose end destroys its object, then never";
}

TEST_F(Routines, ARoutineThatDeactivatesItsOwnObjectStopsAtItsNextWait) {
    int after = 0;
    Host().StartRoutine([](SceneObject* self, int* n) -> Routine {
        co_await NextFrame{};
        // A running step cannot be cut off in the middle: the increment after this line still
        // happens, and the routine ends at the following wait. That leaves the count at 1 and not
        // 2.
        self->SetActive(false);
        ++*n;
        co_await NextFrame{};
        ++*n;
    }(&Host().GetSceneObject(), &after));
    StepFrames(3);
    EXPECT_EQ(after, 1);
}

TEST_F(Routines, DelayedCallsRunByNameAfterScaledSecondsAndOnlyDestructionCancels) {
    Recorder& r = Host();
    r.Invoke("Poke", 0.5f);
    EXPECT_TRUE(r.IsInvoking("Poke"));
    // Half a second is 32 frames, so the call must still be pending after 31 and arrive with the
    // next one.
    StepFrames(31);
    // The log already holds lines from the host's creation, so only the latest line is of
    // interest.
    EXPECT_TRUE(Calls().empty() || Calls().back() != "host.Poke");
    StepFrames(1);
    EXPECT_EQ(Calls().back(), "host.Poke");
    r.GetSceneObject().SetActive(false);
    r.Invoke("Poke", 0.25f);
    StepSeconds(0.25);
    // Deactivation logged an OnDisable after the first Poke, so a Poke at the end of the log has
    // to be the second call.
    EXPECT_EQ(Calls().back(), "host.Poke") << "deactivation does not cancel a delayed call";
    Calls().clear();
    r.Invoke("Poke", 0.25f);
    Destroy(r);
    StepSeconds(0.5);
    EXPECT_TRUE(Calls().empty() || Calls().back() != "host.Poke");
}

TEST_F(Routines, RoutinesStartByOperationName) {
    struct Starter : Recorder {
        int steps = 0;
        Routine Count() {
            ++steps;
            co_await NextFrame{};
            ++steps;
        }
    };
    // The base link keeps Recorder's members reachable. Count returns a Routine, which is what
    // lets StartRoutine run it by name.
    TypeRegistry::Instance().Register<Starter>("Starter").Base<Recorder>().Op("Count", &Starter::Count);
    Starter& s = TestScene().CreateObject("S").AddComponent<Starter>();
    EXPECT_TRUE(s.StartRoutine("Count"));
    StepFrames(1);
    // One step at the start and one after the frame.
    EXPECT_EQ(s.steps, 2);
    // An unknown name does not throw: the id tests false, and the error is logged under the
    // registered type name.
    EXPECT_FALSE(s.StartRoutine("Missing"));
    EXPECT_TRUE(HasLog("No routine \"Missing\" on Starter", LogLevel::Error));
}

} // namespace
} // namespace CoreTests
