/*
 * Forwards on-screen button events to the one ARCharacterController held in its static `instance`.
 * Each handler passes a word for the log and a member function to Press, which does the logging,
 * the lookup and the call. The class keeps no state of its own here.
 */
#include "Runtime/Games/ARCharacterControls.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Runtime/Games/CharacterController/ARCharacterController.h"

void ARCharacterControls::Press(const char* word, void (ARCharacterController::*call)()) {
    Engine::Log::Info(word);
    // Looked up on each press rather than stored, so the handlers follow whatever `instance` holds
    // at that moment. With no controller the press is logged as an error and dropped, not kept for
    // later.
    ARCharacterController* controller = ARCharacterController::instance.Get();
    if (!controller) {
        Engine::Log::Error("ARCharacterControls: no character controller to receive \"{}\"", word);
        return;
    }
    (controller->*call)();
}

void ARCharacterControls::OnActionButtonClicked() {
    Press("Action", &ARCharacterController::Action);
}

void ARCharacterControls::OnForwardButtonClicked() {
    Press("Forward", &ARCharacterController::Forwards);
}

void ARCharacterControls::OnBackwardsButtonClicked() {
    Press("Backwards", &ARCharacterController::Backwards);
}

void ARCharacterControls::OnLeftButtonClicked() {
    Press("Left", &ARCharacterController::Left);
}

void ARCharacterControls::OnRightButtonClicked() {
    Press("Right", &ARCharacterController::Right);
}

void ARCharacterControls::OnMovementStop() {
    Press("Stop", &ARCharacterController::Stop);
}

void ARCharacterControls::RegisterType() {
    using Self = ARCharacterControls;
    Engine::TypeRegistry::Instance()
        .Register<Self>("ARCharacterControls")
        .Op("OnActionButtonClicked", &Self::OnActionButtonClicked)
        .Op("OnForwardButtonClicked", &Self::OnForwardButtonClicked)
        .Op("OnBackwardsButtonClicked", &Self::OnBackwardsButtonClicked)
        .Op("OnLeftButtonClicked", &Self::OnLeftButtonClicked)
        .Op("OnRightButtonClicked", &Self::OnRightButtonClicked)
        .Op("OnMovementStop", &Self::OnMovementStop);
}
