/*
 * Tests the window that shows the final score, from its display and colours to its two buttons.
 * The checks read the panel's active state and label texts from the scene, so the main scene has
 * to be loaded before anything else. Play again goes through the game controller to the runner,
 * and quit goes through the view controller to the scanning view. Both must end with the panel
 * hidden, even when play again finds no controller.
 */
#include "Tests/Runtime/Games/ActivityScreenWorld.h"

#include "Engine/UI/CanvasGroup.h"
#include "Runtime/Games/EndlessRunner/EndlessRunnerController.h"

namespace Morvane::Testing {
namespace {

using Base::Games::GameController;

class GameOverPanel : public ActivityScreenWorld {
protected:
    bool Shown() const { return Active("GameOver/GameOverPanel"); }
    // Returns the label's own text, so each call sees the current number.
    const std::string& Score() const { return Label("GameOver/GameOverPanel/Score").text; }
};

TEST_F(GameOverPanel, ShowsTheScoreAndASecondCallOnlyReplacesTheNumber) {
    LoadMainScene();
    GameOverWindow& window = GameOver();
    window.ShowGameOver(22);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Score(), "22");
    window.ShowGameOver(-7);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Score(), "-7");
    window.HideGameOver();
    EXPECT_FALSE(Shown());
    // Hiding leaves the text alone; the old number stays until the next ShowGameOver.
    EXPECT_EQ(Score(), "-7");
}

TEST_F(GameOverPanel, SetupColoursTheHeadingPrimaryAndTheScoreSecondary) {
    LoadMainScene();
    GameOverWindow& window = GameOver();
    window.Setup();
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u) << "no controller to take colours from";

    GameController& controller = AddController(GameType::factGather);
    // The two colours differ in every channel, alpha included, so a swapped or partly copied
    // colour fails.
    controller.primaryColour = {0.25f, 0.5f, 0.75f, 1};
    controller.secondaryColour = {1, 1, 0, 0.5f};
    window.Setup();
    EXPECT_EQ(Label("GameOver/GameOverPanel/GreatJob").color, controller.primaryColour);
    EXPECT_EQ(Label("GameOver/GameOverPanel/YourScore").color, controller.secondaryColour);
    EXPECT_EQ(Label("GameOver/GameOverPanel/Score").color, controller.secondaryColour);
}

TEST_F(GameOverPanel, PlayAgainReadiesOnlyARunnerAndAlwaysHidesThePanel) {
    for (GameType type : {GameType::endlessRunner, GameType::arColouring}) {
        SCOPED_TRACE(static_cast<int>(type));
        // A fresh world, so the controller of the first pass does not hold the slot in the second.
        Restart();
        LoadMainScene();
        GameController& controller = AddController(type);
        // Added for both types, so in the colouring pass the flag stays false because of the type
        // and not for want of a runner.
        auto& runner = controller.GetSceneObject().AddComponent<Base::Games::EndlessRunnerController>();
        GameOver().ShowGameOver(3);
        GameOver().PlayAgainButton();
        EXPECT_EQ(runner.isReady, type == GameType::endlessRunner);
        EXPECT_FALSE(Shown());
        EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
    }
}

TEST_F(GameOverPanel, PlayAgainWithoutAControllerIsAnErrorButStillClosesThePanel) {
    LoadMainScene();
    GameOver().ShowGameOver(3);
    GameOver().PlayAgainButton();
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
    EXPECT_FALSE(Shown());
}

TEST_F(GameOverPanel, QuitSlidesToScanningAndTheLeavingScreenHidesThePanel) {
    // The fragment starts with a comma because it continues the object list of the main scene. It
    // defines the ids scan and loading itself, while screen has to come from that scene.
    LoadMainScene(R"(,
        {"name": "ViewController", "components": [{"type": "ViewController", "fields": {
            "viewScanQRCode": {"ref": "scan"}, "viewColourScan": {"ref": "screen"},
            "viewloadingOverlay": {"ref": "loading"}}}]},
        {"id": "scan", "name": "Scan", "components": [{"type": "UIView"}, {"type": "CanvasGroup"}],
         "children": [{"name": "UICanvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
                       "children": [{"name": "ViewContent"}]}]},
        {"id": "loading", "name": "Loading", "components": [{"type": "ViewLoading"}, {"type": "CanvasGroup"}],
         "children": [{"name": "UICanvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
                       "children": [{"name": "ViewContent"}]}]})");
    Base::UI::ViewController& controller = *Base::UI::ViewController::instance;
    AddController(GameType::endlessRunner);
    controller.ToViewColourScan();
    // Gives the slide to the activity screen time to finish, so that quitting starts from a
    // settled view.
    StepSeconds(0.5);
    GameOver().ShowGameOver(40);

    GameOver().QuitButton();
    // The current view changes and the panel closes within the call itself, before any frame. The
    // old screen's alpha is checked only after the slide has had its half second.
    EXPECT_EQ(controller.currentView.Get(), Object("Scan").GetComponent<Base::UI::UIView>());
    EXPECT_FALSE(Shown());
    StepSeconds(0.5);
    EXPECT_EQ(screen->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(Orientation(), Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

} // namespace
} // namespace Morvane::Testing
