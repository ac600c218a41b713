#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Routines/Routine.h"

// Walks and turns the campaign's character on the tracked page, driven by the control buttons (endless
// motions until stopped) or the on-screen stick (turn towards the stick and walk while it is held). The
// character's animations hang on the event lists; the action animation reports back via ToggleAction.
class ARCharacterController : public Engine::Component {
public:
    // The controller that the controls address.
    static inline Engine::Ref<ARCharacterController> instance;

    Engine::Vector3 startPosition;
    // Local units per second.
    float moveSpeedMultiplier = 1;
    // Degrees per second for the button turns; interpolation rate per second for the stick turn.
    float rotateSpeedMultiplier = 1;
    Engine::EventList<> actionEvents;
    Engine::EventList<> actionEndEvents;
    Engine::EventList<> moveForwardEvents;
    Engine::EventList<> moveBackwardsEvents;
    Engine::EventList<> rotateLeftEvents;
    Engine::EventList<> rotateRightEvents;
    Engine::EventList<> stopEvents;
    bool isActionPlaying = false;
    bool isRotating = false;
    bool isMoving = false;
    bool canMove = false;
    Engine::Vector3 moveDirection;
    Engine::Quaternion targetRotation;

    void Action();
    void Forwards();
    void Backwards();
    void Left();
    void Right();
    void Stop();
    void MoveCharacterStick(Engine::Vector2 moveDelta);
    void StopCharacterStick();
    void ToggleAction(int value);
    void ActionEnd();
    void ResetCharacter();

    // Endless: walks along the facing at speed × moveSpeedMultiplier per second.
    Engine::Routine MoveAtSpeed(float speed);
    // Endless: turns about the vertical axis at turnSpeed × rotateSpeedMultiplier degrees per second.
    Engine::Routine RotateCharacter(float turnSpeed);
    // Turns towards targetRotation; the argument is not read, so a running turn follows each new target.
    Engine::Routine RotateCharacter(Engine::Vector3 target);
    // Walks along the facing while the stick is held.
    Engine::Routine IEMoveForwardVector();

    static void RegisterType();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearFlags();
    // The local direction the character faces, from its yaw.
    Engine::Vector3 WalkingDirection() const;
};
