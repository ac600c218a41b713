/*
 * Tests the handlers behind the on-screen movement controls: the line each one logs, the event
 * list of the character it raises, and the errors reported once the character is gone. A table
 * pairs each handler with its word and with the key under which the fixture counts the raise, and
 * two tests walk it through a pointer to member. Log and counts build up across presses, so a
 * press is judged only after clearing what it is checked against.
 */
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Tests/Runtime/Games/CharacterController/CharacterWorld.h"

namespace {

using Engine::LogLevel;
using Morvane::Testing::CharacterWorld;

class ARCharacterControlsTest : public CharacterWorld {
public:
    void Call(void (ARCharacterControls::*press)()) {
        // Through a local: the compiler mis-evaluates a member pointer call on a member of the fixture.
        ARCharacterControls* target = controls;
        (target->*press)();
    }
};

struct ButtonCase {
    void (ARCharacterControls::*press)();
    const char* word;
    const char* raises;
};

const ButtonCase buttons[] = {
    {&ARCharacterControls::OnActionButtonClicked, "Action", "action"},
    {&ARCharacterControls::OnForwardButtonClicked, "Forward", "forward"},
    {&ARCharacterControls::OnBackwardsButtonClicked, "Backwards", "backwards"},
    {&ARCharacterControls::OnLeftButtonClicked, "Left", "left"},
    {&ARCharacterControls::OnRightButtonClicked, "Right", "right"},
    {&ARCharacterControls::OnMovementStop, "Stop", "stop"},
};

TEST_F(ARCharacterControlsTest, EachButtonLogsItsWordAndCallsTheController) {
    for (const ButtonCase& b : buttons) {
        SCOPED_TRACE(b.word);
        ClearLog();
        // The listeners write to this same map, so emptying it here resets their counts too.
        raised.clear();
        Call(b.press);
        // The action button logs a second info line, the others just one. The std::string makes
        // this a comparison of text, not of pointers, and the assert guards the index on the next
        // line.
        ASSERT_EQ(LogLines(LogLevel::Info).size(), b.raises == std::string("action") ? 2u : 1u);
        EXPECT_EQ(LogLines(LogLevel::Info)[0], b.word) << "the word comes first";
        // Comparing the whole map also fails the test if a second list is raised or one is raised
        // twice.
        EXPECT_EQ(raised, (std::map<std::string, int>{{b.raises, 1}}));
    }
}

TEST_F(ARCharacterControlsTest, WithoutAControllerEveryControlLogsAndReportsAnError) {
    Engine::Destroy(character);
    StepFrames(1);
    for (const ButtonCase& b : buttons) {
        SCOPED_TRACE(b.word);
        ClearLog();
        Call(b.press);
        EXPECT_EQ(LogLines(LogLevel::Info), std::vector<std::string>{b.word});
        EXPECT_EQ(LogLines(LogLevel::Error).size(), 1u);
    }

    // Drag and release both arrive in the next frame's input phase. Only the drag logs an info
    // line, its value.
    ClearLog();
    Drag({0, 1});
    Release();
    StepFrames(1);
    EXPECT_EQ(LogLines(LogLevel::Info), std::vector<std::string>{"(0, 1)"});
    EXPECT_EQ(LogLines(LogLevel::Error).size(), 2u) << "one for the drag, one for the release";
}

TEST_F(ARCharacterControlsTest, TheStopButtonIsLoggedEvenWhileAnActionPlays) {
    character->ToggleAction(1);
    controls->OnMovementStop();
    EXPECT_LOG(*this, "Stop");
    EXPECT_EQ(raised.count("stop"), 0u);
}

TEST_F(ARCharacterControlsTest, APointerUpWithoutADragStillRaisesTheStopList) {
    Release();
    StepFrames(1);
    EXPECT_EQ(raised["stop"], 1);
    EXPECT_FALSE(character->canMove);
}

TEST_F(ARCharacterControlsTest, AButtonBoundInSceneDataDrivesTheCharacterOfTheContent) {
    LoadSceneFromString(R"({"objects": [
        {"name": "Content character", "components": [
            {"type": "ARCharacterController",
             "fields": {"startPosition": [1, 0, 0], "moveSpeedMultiplier": 4}}]},
        {"name": "Panel", "components": [
            {"type": "ARCharacterControls", "id": "panel"},
            {"type": "Button", "fields": {"onClick": [{"target": {"ref": "panel"},
                                                        "op": "OnForwardButtonClicked"}]}}]}]})",
                        "Content");
    ARCharacterController* content = ARCharacterController::instance.Get();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content, character);
    content->ResetCharacter();
    Engine::SceneObject::Find("Panel")->GetComponent<Engine::UI::Button>()->Click();
    StepFrames(1);
    EXPECT_LOG(*this, "Forward");
    // Only z changes: x keeps the 1 of startPosition, and the 4 is the multiplier from the scene
    // data.
    EXPECT_EQ(content->GetTransform().LocalPosition(), (Engine::Vector3{1, 0, 2 * 4 * dt}));
}

} // namespace
