/*
 * Fills, shows and hides the game-over panel and turns its two buttons into calls on the global
 * controllers. Setup copies the theme colours at the time of the call, so it needs a live
 * GameController and has to run again if the colours change. The panel and text references are
 * used without a test, so the scene must assign them before these methods run.
 */
#include "Runtime/Games/GameOverWindow.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Runtime/Games/GameController.h"
#include "Runtime/UI/Views/ViewController.h"

#include <string>

using Morvane::Base::Games::GameController;

void GameOverWindow::Setup() {
    GameController* controller = GameController::instance.Get();
    // Without a controller the texts keep the colours they already have.
    if (!controller) {
        Engine::Log::Error("GameOverWindow: there is no GameController to take the theme colours from");
        return;
    }
    greatJobText->color = controller->primaryColour;
    yourScoreText->color = controller->secondaryColour;
    scoreText->color = controller->secondaryColour;
}

void GameOverWindow::ShowGameOver(int score) {
    // Written before the panel appears, so that it does not open with the previous score.
    scoreText->text = std::to_string(score);
    gameOverWindow->SetActive(true);
}

void GameOverWindow::HideGameOver() {
    gameOverWindow->SetActive(false);
}

void GameOverWindow::QuitButton() {
    Morvane::Base::UI::ViewController* controller = Morvane::Base::UI::ViewController::instance.Get();
    // The panel stays open in this case, since this method does not hide it.
    if (!controller) {
        Engine::Log::Error("GameOverWindow: there is no ViewController to return to scanning with");
        return;
    }
    controller->ToViewScanQRCode();
}

void GameOverWindow::PlayAgainButton() {
    if (GameController* controller = GameController::instance.Get()) {
        controller->PlayAgain();
    } else {
        // The panel still goes away: a window that cannot be closed would block the screen.
        Engine::Log::Error("GameOverWindow: there is no GameController to play again with");
    }
    HideGameOver();
}

void GameOverWindow::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<GameOverWindow>("GameOverWindow")
        .Field("gameOverWindow", &GameOverWindow::gameOverWindow)
        .Field("scoreText", &GameOverWindow::scoreText)
        .Field("greatJobText", &GameOverWindow::greatJobText)
        .Field("yourScoreText", &GameOverWindow::yourScoreText)
        .Op("Setup", &GameOverWindow::Setup)
        .Op("ShowGameOver", &GameOverWindow::ShowGameOver)
        .Op("HideGameOver", &GameOverWindow::HideGameOver)
        .Op("QuitButton", &GameOverWindow::QuitButton)
        .Op("PlayAgainButton", &GameOverWindow::PlayAgainButton);
}
