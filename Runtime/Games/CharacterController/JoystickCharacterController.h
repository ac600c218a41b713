#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Input/IDragHandler.h"
#include "Engine/Input/IPointerUpHandler.h"
#include "Engine/Input/InputAction.h"

// The on-screen stick: while it is dragged, ARCharacterController::instance turns and walks towards the
// stick's value; lifting the pointer releases the character.
class JoystickCharacterController : public Engine::Component,
                                    public Engine::IDragHandler,
                                    public Engine::IPointerUpHandler {
public:
    // The stick's 2D value.
    Engine::InputAction move;

    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

    static void RegisterType();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
