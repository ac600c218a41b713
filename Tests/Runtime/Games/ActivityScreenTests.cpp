/*
 * Loads the activity screen from scene text, gives it a campaign controller and checks which
 * panels are on, which orientation is requested, what the labels show and how many errors are
 * logged. LoadMainScene comes before the rest because it fills `screen`, through which the panel
 * helpers look things up. AddController then supplies the game type and colours that the layout
 * reads. Panels are put into a known state before the call under test, so a check can tell a
 * switched panel from one left alone.
 */
#include "Tests/Runtime/Games/ActivityScreenWorld.h"

#include "Engine/UI/CanvasGroup.h"
#include "Runtime/Colouring/PaintManager.h"
#include "Runtime/Games/EndlessRunner/EndlessRunnerController.h"
#include "Runtime/General/Content/BaseCollectionManager.h"

#include <optional>

namespace Morvane::Testing {
namespace {

using Base::Games::GameController;
using Base::UI::AnimationDirection;
using Engine::ScreenOrientation;

class ActivityScreen : public ActivityScreenWorld {
protected:
    // Every panel the layout may touch on, the colouring panel's two parts as given, an orientation
    // no layout asks for.
    void SetPriorState(bool controlsOn) {
        for (const char* panel : {"ColouringUI", "TutorialUI", "CharacterControlUI"}) {
            Panel(panel).SetActive(true);
        }
        // The two parts start opposite to each other, and the layout test runs with both starting
        // values. A layout that writes a fixed value is then told from one that leaves the part
        // alone, since a left part follows `controlsOn`.
        Panel("ColouringUI/CharacterControls").SetActive(controlsOn);
        Panel("ColouringUI/ActionButton").SetActive(!controlsOn);
        // LandscapeRight serves as the marker for no request: when it is still read back after
        // Show, the layout did not ask for an orientation.
        GetDevice().RequestOrientation(ScreenOrientation::LandscapeRight);
    }
};

// nullopt: the layout leaves it as it was.
struct LayoutCase {
    const char* name;
    GameType type;
    bool useCharacterControls;
    bool colouring;
    std::optional<bool> controls;
    std::optional<bool> actionButton;
    bool tutorial;
    bool characterControl;
    std::optional<ScreenOrientation> orientation;
};

TEST_F(ActivityScreen, LaysOutThePanelsAndOrientationOfEachActivityType) {
    // The character-controls flag matters by type: with it on, colouring swaps the action button
    // for the controls and facts shows CharacterControlUI, while the collection keeps the action
    // button. The unknown type still turns ColouringUI, TutorialUI and CharacterControlUI off.
    const LayoutCase cases[] = {
        {"colouring", GameType::arColouring, false, true, false, true, false, false, std::nullopt},
        {"colouring, controls", GameType::arColouring, true, true, true, false, false, false, std::nullopt},
        {"runner", GameType::endlessRunner, true, false, std::nullopt, std::nullopt, true, false,
         ScreenOrientation::Portrait},
        {"face tracking", GameType::faceTracking, false, true, std::nullopt, std::nullopt, false, false,
         ScreenOrientation::Portrait},
        {"facts", GameType::factGather, false, false, std::nullopt, std::nullopt, false, false, std::nullopt},
        {"facts, controls", GameType::factGather, true, false, std::nullopt, std::nullopt, false, true,
         std::nullopt},
        {"collection, controls", GameType::basicCollection, true, true, false, true, false, false,
         std::nullopt},
        {"unknown type", static_cast<GameType>(7), true, false, std::nullopt, std::nullopt, false, false,
         std::nullopt},
    };
    for (const LayoutCase& c : cases) {
        for (bool controlsBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << ", controls on before: " << controlsBefore);
            Restart();
            LoadMainScene();
            SetPriorState(controlsBefore);
            AddController(c.type, c.useCharacterControls);

            // No frame is stepped before the checks, so with a controller already present the
            // layout has to be in place when Show returns.
            screen->Show();
            EXPECT_EQ(Active("ColouringUI"), c.colouring);
            // An untouched part is expected as SetPriorState left it: the runner case with
            // `controlsBefore` true expects the controls on and the action button off, and with
            // false the reverse.
            EXPECT_EQ(Active("ColouringUI/CharacterControls"), c.controls.value_or(controlsBefore));
            EXPECT_EQ(Active("ColouringUI/ActionButton"), c.actionButton.value_or(!controlsBefore));
            EXPECT_EQ(Active("TutorialUI"), c.tutorial);
            EXPECT_EQ(Active("CharacterControlUI"), c.characterControl);
            EXPECT_EQ(Orientation(), c.orientation.value_or(ScreenOrientation::LandscapeRight));
            // The game-over window takes the campaign's colours for every type.
            EXPECT_EQ(Label("GameOver/GameOverPanel/GreatJob").color, (Engine::Color{1, 0, 0, 1}));
            EXPECT_EQ(Label("GameOver/GameOverPanel/Score").color, (Engine::Color{0, 0, 1, 1}));
        }
    }
}

TEST_F(ActivityScreen, EachAppearanceWaitsFrameByFrameForALiveController) {
    LoadMainScene();
    SetPriorState(true);
    // A controller destroyed with an earlier campaign's content counts as absent.
    Engine::Destroy(AddController(GameType::arColouring).GetSceneObject());
    StepFrames(1);
    int appeared = 0;
    screen->onAppearEvents.AddListener([&] { ++appeared; });

    screen->Show();
    screen->Show();
    // Both calls to Show raise the appear event once although no controller is alive, and the ten
    // waiting frames add no further call, hence the count of 2.
    StepFrames(10);
    EXPECT_EQ(appeared, 2);
    EXPECT_TRUE(Active("TutorialUI")) << "no layout without a controller";
    EXPECT_TRUE(Active("CharacterControlUI"));
    EXPECT_EQ(Orientation(), ScreenOrientation::LandscapeRight);

    // The waiting screen picks up the new controller without another Show. ColouringUI was on
    // already, so the two hidden panels and the portrait request are what show that the layout has
    // run.
    AddController(GameType::faceTracking);
    StepFrames(1);
    EXPECT_TRUE(Active("ColouringUI"));
    EXPECT_FALSE(Active("TutorialUI"));
    EXPECT_FALSE(Active("CharacterControlUI"));
    EXPECT_EQ(Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Label("GameOver/GameOverPanel/YourScore").color, (Engine::Color{0, 0, 1, 1}));
}

TEST_F(ActivityScreen, SlidingOutHidesTutorialAndGameOverAndReturnsToLandscapeOnBothDisappearRuns) {
    LoadMainScene();
    AddController(GameType::endlessRunner);
    screen->Show();
    screen->ShowGameOverUI(12);
    // The runner layout turned this panel off; it is turned on again to show that sliding out
    // leaves it alone.
    Panel("CharacterControlUI").SetActive(true);
    Panel("CounterParent").SetActive(true);
    GetDevice().SetAutoRotationAllowed(ScreenOrientation::Portrait, true);
    int disappeared = 0;
    // The listener turns the tutorial and portrait back on during the event, and the checks right
    // after the hide find both undone. The screen's own clean-up therefore has to follow the
    // event; if it came first, the panel would stay visible.
    screen->onDisappearEvents.AddListener([&] {
        ++disappeared;
        // Between the two runs something may bring the panels back; each run hides them again.
        Panel("TutorialUI").SetActive(true);
        GetDevice().RequestOrientation(ScreenOrientation::Portrait);
    });

    screen->HideAnimated(AnimationDirection::right);
    EXPECT_EQ(disappeared, 1);
    EXPECT_FALSE(Active("TutorialUI"));
    EXPECT_FALSE(Active("GameOver/GameOverPanel"));
    EXPECT_EQ(Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(GetDevice().AutoRotationAllowed(ScreenOrientation::Portrait));

    // The first run happens inside HideAnimated, with no frame stepped before its checks. This
    // wait covers the delayed run, which has to undo the listener's changes a second time.
    StepSeconds(0.4);
    EXPECT_EQ(disappeared, 2) << "the delayed hide runs the hook again";
    EXPECT_FALSE(Active("TutorialUI"));
    EXPECT_EQ(Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(screen->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0);
    EXPECT_TRUE(Active("CharacterControlUI")) << "left for the next layout";
    EXPECT_TRUE(Active("CounterParent")) << "left as the activity set it";
}

// Stands in for a campaign's collection manager and counts the calls that the screen passes on
// through the base class.
class CountingCollection : public Base::BaseCollectionManager {
public:
    int actions = 0;
    void Action() override { ++actions; }
};

TEST_F(ActivityScreen, ActionGoesToTheCollectionForCollectionCampaignsAndNeedsAController) {
    LoadMainScene();
    screen->Action();
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u) << "no controller";

    GameController& controller = AddController(GameType::basicCollection);
    ClearLog();
    screen->Action();
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u) << "no collection manager";

    auto& collection = controller.GetSceneObject().AddComponent<CountingCollection>();
    ClearLog();
    screen->Action();
    EXPECT_EQ(collection.actions, 1);

    // The type is changed on the live controller, so the screen has to read it at the time of the
    // call. The log was last cleared before the collection's action, so the empty check at the end
    // covers both calls.
    controller.gameType = GameType::arColouring;
    screen->Action();
    EXPECT_EQ(collection.actions, 1) << "a colouring campaign without a finale: nothing";
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

TEST_F(ActivityScreen, CloseTutorialReadiesTheRunnerAndHidesTheTutorialOnlyWithAController) {
    LoadMainScene();
    Panel("TutorialUI").SetActive(true);
    screen->CloseTutorial();
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(Active("TutorialUI")) << "nothing else happens";

    GameController& controller = AddController(GameType::endlessRunner);
    auto& runner = controller.GetSceneObject().AddComponent<Base::Games::EndlessRunnerController>();
    screen->CloseTutorial();
    EXPECT_TRUE(runner.isReady);
    EXPECT_FALSE(Active("TutorialUI"));
}

TEST_F(ActivityScreen, ResetButtonWithAPaintManagerOfAnEarlierCampaignDoesNothing) {
    LoadMainScene();
    auto& old = TestScene().CreateObject("Old").AddComponent<Base::PaintManager>();
    // Confirms that the manager registered itself on creation, so the slot did refer to the object
    // that is destroyed before ResetButton runs.
    ASSERT_EQ(GameController::paintManager.Get(), &old);
    Engine::Destroy(old.GetSceneObject());
    StepFrames(1);
    screen->ResetButton();
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

TEST_F(ActivityScreen, CountdownShowsWholeNumbersWithoutDecimalsAndSwitchesItsPanel) {
    LoadMainScene();
    const std::pair<float, const char*> cases[] = {{3, "3"}, {2, "2"}, {1, "1"}, {2.5f, "2.5"}, {0, "0"}};
    for (auto [value, shown] : cases) {
        // The argument type decides what happens: a float is written to the label, so 3 gives "3"
        // and 2.5 gives "2.5", while the bool calls below switch the panel.
        screen->ShowCounter(value);
        EXPECT_EQ(Label("CounterParent/CounterLabel").text, shown);
    }
    screen->ShowCounter(false);
    EXPECT_FALSE(Active("CounterParent"));
    screen->ShowCounter(true);
    EXPECT_TRUE(Active("CounterParent"));
}

TEST_F(ActivityScreen, ScreenshotFrameTakesThePlaceOfTheButtons) {
    LoadMainScene();
    for (bool show : {true, false}) {
        screen->ShowScreenshotFrame(show);
        EXPECT_EQ(Active("ButtonsRoot"), !show);
        EXPECT_EQ(Active("PictureFrame"), show);
    }
    screen->ShowUI(&Panel("TutorialUI"), false);
    EXPECT_FALSE(Active("TutorialUI"));
}

TEST_F(ActivityScreen, ASecondScreenRemovesOnlyItsOwnComponent) {
    LoadMainScene();
    LoadSceneFromString(R"({"objects": [{"name": "Second", "components": [{"type": "ViewColourScan"},
        {"type": "CanvasGroup"}], "children": [{"name": "UICanvas", "children": [{"name": "ViewContent"}]}]}]})",
                        "Second");
    // The screen that came first keeps the instance, and the second component is gone after this
    // frame. Its object and CanvasGroup stay.
    StepFrames(1);
    EXPECT_EQ(Base::UI::ViewColourScan::instance.Get(), screen);
    EXPECT_EQ(Object("Second").GetComponent<Base::UI::ViewColourScan>(), nullptr);
    EXPECT_NE(Object("Second").GetComponent<Engine::UI::CanvasGroup>(), nullptr);
}

} // namespace
} // namespace Morvane::Testing
