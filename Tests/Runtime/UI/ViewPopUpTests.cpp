/*
 * Checks a view's pop-ups with their tint, its timed instruction image, and the routines that wait
 * for loading or load a scene in the background. Pop-up calls return at once and take effect after
 * a short wait, and routines advance as frames are stepped, so the cases count frames and look
 * just before and at the expected one. Loading is tied together by a readiness flag: finishing, a
 * show or a failed load raises it, and a waiting routine ends on a following frame.
 */
#include "Engine/Core/SceneManager.h"
#include "Tests/Runtime/UI/ViewWorld.h"

namespace ViewTests {
namespace {

class ViewPopUps : public ViewWorld {};

// 0.1 s is 6.4 frames: a pop-up change lands on the 7th frame after its call.
constexpr int popUpFrames = 7;

TEST_F(ViewPopUps, EachChangeLandsAfterItsWaitInCallOrderAndTheTintFollowsTheListedPopUps) {
    struct Case {
        const char* name;
        bool popUpsInList;
        bool otherPopUpOpen;
        bool tintWhileOpen;
        bool tintAfterClose;
    };
    const Case cases[] = {
        {"alone", true, false, true, false},
        {"another listed pop-up stays open", true, true, true, true},
        {"not in the list: shown, but no tint", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ProbeView& v = LoadView({.popUpsInList = c.popUpsInList});
        SceneObject& p = InContent("PopA");
        InContent("PopB").SetActive(c.otherPopUpOpen);

        v.PopUpOn(&p);
        // Opening is asked for at frame 0 and closing at frame 2, so they land at 7 and 9. The
        // steps below stop at 6, 7 and 9: still closed, open, closed again. Each call keeps its
        // own wait; the second does not cancel the first.
        StepFrames(2);
        v.PopUpOff(&p);
        StepFrames(popUpFrames - 3);
        EXPECT_FALSE(p.ActiveSelf()) << "still waiting";
        StepFrames(1);
        EXPECT_TRUE(p.ActiveSelf());
        EXPECT_EQ(InContent("Tint").ActiveSelf(), c.tintWhileOpen);
        StepFrames(2);
        EXPECT_FALSE(p.ActiveSelf()) << "the later call wins";
        EXPECT_EQ(InContent("Tint").ActiveSelf(), c.tintAfterClose);
    }
}

TEST_F(ViewPopUps, AnUnsetPopUpChangesNothing) {
    ProbeView& v = LoadView();
    // The tint is switched on by hand with no pop-up opened, so working it out afresh would turn
    // it off. Half a second is 32 frames, well beyond the 7 a change needs.
    InContent("Tint").SetActive(true);
    v.PopUp(true, nullptr);
    StepSeconds(0.5);
    EXPECT_TRUE(InContent("Tint").ActiveSelf());
}

TEST_F(ViewPopUps, PopUpsAreReachableByName) {
    ProbeView& v = LoadView();
    SceneObject& p = InContent("PopB");
    Engine::TypeRegistry::Call(v, "PopUpOn", Ref<Engine::Object>(&p));
    // 0.2 s is 12.8 frames, enough for a change that lands on the 7th.
    StepSeconds(0.2);
    EXPECT_TRUE(p.ActiveSelf());
    EXPECT_TRUE(v.IsPopupVisible());
    Engine::TypeRegistry::Call(v, "PopUpOff", Ref<Engine::Object>(&p));
    StepSeconds(0.2);
    EXPECT_FALSE(p.ActiveSelf());
    EXPECT_FALSE(InContent("Tint").ActiveSelf());
}

// The stops fall at frames 64, 321, 352, 353, 384, 415 and 416 after the start. The fade-out
// begins at 320, so 321 is the first frame with less than full alpha. The button move and the
// fade-out overlap, and the flag outlasts both the visible image and the start of the move.
TEST_F(ViewPopUps, InstructionFadesInHoldsFadesOutThenBringsTheButtonsAndClearsTheFlag) {
    ProbeView& v = LoadView({.movingButtons = 1});
    auto& image = *InContent("Instruction").GetComponent<Engine::UI::Image>();
    SceneObject& button = InContent("Move0");
    std::uint64_t start = Frame();
    v.StartRoutine(v.ShowInstruction());
    EXPECT_TRUE(v.instructionVisible);

    // Frames are 1/64 s: 1 s = 64 frames.
    StepFrames(64);
    EXPECT_EQ(image.color.a, 1) << "faded in after 1 s";
    EXPECT_EQ(image.color.r, 1);
    // Fading must change alpha alone; these are the colours the image was authored with.
    EXPECT_EQ(image.color.g, 0.5f);
    EXPECT_EQ(image.color.b, 0.25f);
    StepFrames(5 * 64 + 1 - 64);
    EXPECT_LT(image.color.a, 1) << "the fade-out began at 5 s";
    StepFrames(32 - 1);
    EXPECT_EQ(Engine::Tween::Count(button), 0) << "5.5 s: the buttons start one frame later";
    StepFrames(1);
    EXPECT_EQ(Frame(), start + 353);
    EXPECT_EQ(Engine::Tween::Count(button), 1);
    StepFrames(6 * 64 - 353);
    EXPECT_EQ(image.color.a, 0) << "faded out at 6 s";
    EXPECT_TRUE(v.instructionVisible);
    StepFrames(416 - 6 * 64 - 1);
    EXPECT_TRUE(v.instructionVisible);
    StepFrames(1);
    EXPECT_FALSE(v.instructionVisible) << "6.5 s";
}

TEST_F(ViewPopUps, TapScreenLeavesTheButtonsAloneDuringTheInstruction) {
    ProbeView& v = LoadView({.movingButtons = 1});
    SceneObject& button = InContent("Move0");
    v.StartRoutine(v.ShowInstruction());
    // One frame in, the instruction is far from its own button move at frame 353, so a tween found
    // here would come from the tap calls.
    StepFrames(1);
    v.TapScreenAppear();
    EXPECT_FALSE(v.screenTap);
    v.TapScreenDisappear();
    EXPECT_TRUE(v.screenTap);
    EXPECT_EQ(Engine::Tween::Count(button), 0);
}

TEST_F(ViewPopUps, LoadingWaitEndsOnlyAtTheNextReadiness) {
    struct Case {
        const char* name;
        void (*ready)(ProbeView&);
    };
    const Case cases[] = {
        {"LoadingDone", [](ProbeView& v) { v.LoadingDone(); }},
        {"LoadingDone by name", [](ProbeView& v) { Engine::TypeRegistry::Call(v, "LoadingDone"); }},
        {"a show", [](ProbeView& v) { v.Show(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ProbeView& v = LoadView();
        // This show raises the readiness flag early. The wait has to clear it when it starts, or
        // it would end within the five frames below without a new signal.
        v.Show();
        Engine::RoutineId wait = v.StartRoutine(v.LoadingPopUpWaitUntilReady("ignored", true));
        StepFrames(5);
        EXPECT_TRUE(Running(wait)) << "the flag set before the wait does not count";
        c.ready(v);
        EXPECT_TRUE(Running(wait));
        StepFrames(1);
        EXPECT_FALSE(Running(wait));
    }
}

TEST_F(ViewPopUps, LoadingWaitTakesAtLeastOneFrameAndLoadingPopUpExactlyOne) {
    ProbeView& v = LoadView();
    Engine::RoutineId wait = v.StartRoutine(v.LoadingPopUpWaitUntilReady("", false));
    // Readiness comes before the first frame, yet the wait ends only with the next step. The other
    // routine has no condition and simply lasts that one frame.
    v.LoadingDone();
    Engine::RoutineId popUp = v.StartRoutine(v.LoadingPopUp());
    EXPECT_TRUE(Running(wait));
    EXPECT_TRUE(Running(popUp));
    StepFrames(1);
    EXPECT_FALSE(Running(wait));
    EXPECT_FALSE(Running(popUp));
}

TEST_F(ViewPopUps, BackgroundSceneLoadReplacesTheScenes) {
    // The scene file has to exist before the routine asks for it by name.
    WriteDataFile("Scenes/Next.scene.json", R"({"objects": [{"name": "NextRoot"}]})");
    ProbeView& v = LoadView();
    v.StartRoutine(v.LoadSceneBackground("Next"));
    ASSERT_TRUE(StepUntil([&] { return World().Scenes().IsLoaded("Next"); }, 10));
    StepFrames(1);
    EXPECT_NE(SceneObject::Find("NextRoot"), nullptr);
    EXPECT_EQ(SceneObject::Find("View"), nullptr) << "loaded in place of the view's scene";
}

// Nothing signals readiness here, so the wait can end only because the failed load does so. The
// log names the scene that could not be loaded.
TEST_F(ViewPopUps, AFailedBackgroundLoadEndsTheWaitInsteadOfHanging) {
    ProbeView& v = LoadView();
    Engine::RoutineId load = v.StartRoutine(v.LoadSceneBackground("Missing"));
    Engine::RoutineId wait = v.StartRoutine(v.LoadingPopUpWaitUntilReady("", false));
    StepFrames(5);
    EXPECT_TRUE(HasLogContaining("Missing"));
    EXPECT_FALSE(Running(load));
    EXPECT_FALSE(Running(wait));
}

} // namespace
} // namespace ViewTests
