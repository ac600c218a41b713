#pragma once

#include "Engine/Core/Component.h"

class ARCharacterController;

// The character-control panel's buttons; each names its press in the log and passes it on to
// ARCharacterController::instance.
class ARCharacterControls : public Engine::Component {
public:
    void OnActionButtonClicked();
    void OnForwardButtonClicked();
    void OnBackwardsButtonClicked();
    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    void OnMovementStop();

    static void RegisterType();

private:
    static void Press(const char* word, void (ARCharacterController::*call)());
};
