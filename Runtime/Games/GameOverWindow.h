#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Text.h"

// The activity screen's game-over panel: the final score in the campaign's theme colours, with quit
// and play-again buttons.
class GameOverWindow : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> gameOverWindow;
    Engine::Ref<Engine::UI::Text> scoreText;
    Engine::Ref<Engine::UI::Text> greatJobText;
    Engine::Ref<Engine::UI::Text> yourScoreText;

    // Colours the heading with the campaign's primary colour and the score and its caption with the
    // secondary one.
    void Setup();
    void ShowGameOver(int score);
    void HideGameOver();
    // Slides on to the QR scan screen; the activity screen hides this panel as it leaves.
    void QuitButton();
    // Makes the runner ready for its next countdown (other activities ignore it) and hides the panel.
    void PlayAgainButton();

    static void RegisterType();
};
