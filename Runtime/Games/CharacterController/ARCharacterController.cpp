/*
 * Moves the character with per-frame routines that the button and stick calls start, raising an
 * event list before each motion so that listeners can react. The button routines have no end of
 * their own and run until StopAllRoutines, in Stop or on enabling or disabling. The stick steers
 * through shared state instead: each drag writes targetRotation and canMove, and isRotating and
 * isMoving make surplus routines return at once. While isActionPlaying is set, new motions are
 * refused, but routines already running go on.
 */
#include "Runtime/Games/CharacterController/ARCharacterController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Math/Mathf.h"

#include <cmath>

using namespace Engine;

void ARCharacterController::OnCreate() {
    ARCharacterController* registered = instance.Get();
    if (registered && registered != this) {
        // The newcomer takes over, so the controls always address exactly one live controller.
        Destroy(registered);
    }
    instance = this;
}

void ARCharacterController::OnEnable() {
    StopAllRoutines();
    ClearFlags();
}

// Raises the end events even if no action was playing, so listeners must accept an end without a
// start. Clearing isActionPlaying here keeps a disable in mid-action from leaving the controls
// locked.
void ARCharacterController::OnDisable() {
    StopAllRoutines();
    ClearFlags();
    actionEndEvents.Invoke();
}

void ARCharacterController::ClearFlags() {
    isActionPlaying = false;
    isRotating = false;
    isMoving = false;
    canMove = false;
}

// Leaves isActionPlaying alone: the lock comes from ToggleAction with a nonzero value, and until
// then another press raises the events again.
void ARCharacterController::Action() {
    if (isActionPlaying) {
        return;
    }
    Log::Info("Action Started");
    actionEvents.Invoke();
}

void ARCharacterController::Forwards() {
    if (isActionPlaying) {
        return;
    }
    moveForwardEvents.Invoke();
    StartRoutine(MoveAtSpeed(1));
}

void ARCharacterController::Backwards() {
    if (isActionPlaying) {
        return;
    }
    moveBackwardsEvents.Invoke();
    // Half the forward pace: with moveSpeedMultiplier 2 this gives -0.5 × 2 = -1 unit per second,
    // against 2 forwards.
    StartRoutine(MoveAtSpeed(-0.5f));
}

void ARCharacterController::Left() {
    if (isActionPlaying) {
        return;
    }
    rotateLeftEvents.Invoke();
    StartRoutine(RotateCharacter(-1.0f));
}

void ARCharacterController::Right() {
    if (isActionPlaying) {
        return;
    }
    rotateRightEvents.Invoke();
    StartRoutine(RotateCharacter(1.0f));
}

void ARCharacterController::Stop() {
    if (isActionPlaying) {
        return;
    }
    stopEvents.Invoke();
    StopAllRoutines();
    // The stick's turn and walk are among the routines just ended; left set, these flags would make
    // every later drag start routines that end at once.
    isRotating = false;
    isMoving = false;
}

void ARCharacterController::MoveCharacterStick(Vector2 moveDelta) {
    if (isActionPlaying) {
        return;
    }
    // The stick's vertical axis becomes depth: pushed fully up, (0, 1) turns into (0, 0, 1), and
    // the height stays 0 so that the character does not tilt.
    moveDirection = Vector3{moveDelta.x, 0, moveDelta.y};
    canMove = true;
    targetRotation = Quaternion::LookRotation(moveDirection, Vector3::Up());
    // A running walk has isMoving set, so the forward events mark the start of a walk and are not
    // repeated for each drag.
    if (!isMoving) {
        moveForwardEvents.Invoke();
    }
    StartRoutine(RotateCharacter(moveDirection));
    StartRoutine(IEMoveForwardVector());
}

// Not blocked by a playing action, so that a release is not lost. The walk ends when it next tests
// canMove; a running turn still goes on to targetRotation.
void ARCharacterController::StopCharacterStick() {
    canMove = false;
    stopEvents.Invoke();
}

// Zero unlocks the controls and raises the end events; another value, such as 1, locks them and
// raises nothing. Calling ActionEnd directly raises the events without unlocking.
void ARCharacterController::ToggleAction(int value) {
    isActionPlaying = value != 0;
    if (value == 0) {
        ActionEnd();
    }
}

void ARCharacterController::ActionEnd() {
    Log::Info("Action Ended");
    actionEndEvents.Invoke();
}

// Restores the position alone; the facing and any running motion stay as they are.
void ARCharacterController::ResetCharacter() {
    GetTransform().SetLocalPosition(startPosition);
}

// The result has length 1, so it does not alter the speed: yaw 0 gives (0, 0, 1) and yaw 90 gives
// (1, 0, 0). Callers ask again each frame, so walking while turning follows a curve.
Vector3 ARCharacterController::WalkingDirection() const {
    const float yaw = GetTransform().LocalEulerAngles().y * Mathf::Deg2Rad;
    return Vector3{std::sin(yaw), 0, std::cos(yaw)};
}

Routine ARCharacterController::MoveAtSpeed(float speed) {
    for (;;) {
        Transform& transform = GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() +
                                   WalkingDirection() * (speed * moveSpeedMultiplier * Time::DeltaTime()));
        co_await NextFrame{};
    }
}

Routine ARCharacterController::RotateCharacter(float turnSpeed) {
    for (;;) {
        Transform& transform = GetTransform();
        Vector3 angles = transform.LocalEulerAngles();
        angles.y += turnSpeed * rotateSpeedMultiplier * Time::DeltaTime();
        transform.SetLocalEulerAngles(angles);
        co_await NextFrame{};
    }
}

Routine ARCharacterController::RotateCharacter(Vector3 /*target*/) {
    if (isRotating) {
        co_return;
    }
    // The end test reads the local rotation while the turn sets the world rotation: under a rotated
    // parent the test never passes and the character keeps following the latest target.
    while (!(Quaternion::Dot(GetTransform().LocalRotation(), targetRotation) > 0.999999f)) {
        isRotating = true;
        Transform& transform = GetTransform();
        // The share of the remaining angle covered this frame: a rate of 5 at 0.02 seconds gives
        // 0.1, so the turn slows as it closes in. The clamp keeps a long frame from overshooting.
        const float t = Mathf::Clamp01(rotateSpeedMultiplier * Time::DeltaTime());
        transform.SetRotation(Quaternion::Slerp(transform.Rotation(), targetRotation, t));
        co_await NextFrame{};
    }
    isRotating = false;
}

Routine ARCharacterController::IEMoveForwardVector() {
    if (isMoving) {
        co_return;
    }
    isMoving = true;
    // A release followed by a new drag before the next test finds canMove true again, and the same
    // walk simply continues.
    while (canMove) {
        Transform& transform = GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() +
                                   WalkingDirection() * (moveSpeedMultiplier * Time::DeltaTime()));
        co_await NextFrame{};
    }
    isMoving = false;
}

void ARCharacterController::RegisterType() {
    using Self = ARCharacterController;
    TypeRegistry::Instance()
        .Register<Self>("ARCharacterController")
        .Field("startPosition", &Self::startPosition)
        .Field("moveSpeedMultiplier", &Self::moveSpeedMultiplier)
        .Field("rotateSpeedMultiplier", &Self::rotateSpeedMultiplier)
        .Field("actionEvents", &Self::actionEvents)
        .Field("actionEndEvents", &Self::actionEndEvents)
        .Field("moveForwardEvents", &Self::moveForwardEvents)
        .Field("moveBackwardsEvents", &Self::moveBackwardsEvents)
        .Field("rotateLeftEvents", &Self::rotateLeftEvents)
        .Field("rotateRightEvents", &Self::rotateRightEvents)
        .Field("stopEvents", &Self::stopEvents)
        .Field("isActionPlaying", &Self::isActionPlaying)
        .Field("isRotating", &Self::isRotating)
        .Field("isMoving", &Self::isMoving)
        .Field("canMove", &Self::canMove)
        .Field("moveDirection", &Self::moveDirection)
        .Field("targetRotation", &Self::targetRotation)
        .Op("Action", &Self::Action)
        .Op("Forwards", &Self::Forwards)
        .Op("Backwards", &Self::Backwards)
        .Op("Left", &Self::Left)
        .Op("Right", &Self::Right)
        .Op("Stop", &Self::Stop)
        .Op("StopCharacterStick", &Self::StopCharacterStick)
        .Op("ToggleAction", &Self::ToggleAction)
        .Op("ActionEnd", &Self::ActionEnd)
        .Op("ResetCharacter", &Self::ResetCharacter);
}
