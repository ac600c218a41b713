/*
 * Prepares a button for sliding in or out by switching its safe-area constraint, and picks the
 * anchor it should slide to. The sliding itself is done by tweens in UIView, which calls OnMoveIn
 * or OnMoveOut first and then reads the anchor. OnStart has to run before any move, since it finds
 * the rect and saves the constraint that moves restore.
 */
#include "Runtime/UI/MovingButton.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/RectTransform.h"

namespace Morvane::Base::UI {

namespace {
constexpr float pinnedLeftOffset = -10;
}

void MovingButton::OnStart() {
    rect = GetComponent<Engine::UI::RectTransform>();
    if (safeArea) {
        // Saved because moving out overwrites the panel's constraint with None.
        constraintType = safeArea->horizontalConstraint;
        constraint = safeArea->horizontalSide;
    }
}

void MovingButton::OnMoveIn() {
    OnMove(true);
}

void MovingButton::OnMoveOut() {
    OnMove(false);
}

void MovingButton::OnMove(bool moveIn) {
    if (safeArea) {
        // A normal button moving in compares false with true and gets its saved constraint back;
        // moving out compares false with false and drops it. A reversed button gets the opposite.
        if (reverseButton == moveIn) {
            safeArea->horizontalConstraint = Engine::UI::SafeAreaConstraint::None;
        } else {
            safeArea->horizontalConstraint = constraintType;
            safeArea->horizontalSide = constraint;
        }
        UpdateSafeArea();
    }
    UpdatePositions();
}

void MovingButton::UpdateSafeArea() {
    if (safeArea) {
        safeArea->ApplySafeArea(Engine::UI::SafeAreaPanel::DeviceSafeArea());
    }
}

Engine::SceneObject* MovingButton::ReturnCorrectInPosition() const {
    Engine::ScreenOrientation orientation = Engine::Runtime::Current().GetDevice().Orientation();
    if (orientation == Engine::ScreenOrientation::LandscapeLeft ||
        orientation == Engine::ScreenOrientation::LandscapeRight) {
        return inPositionLandscape.Get();
    }
    // The limit itself still counts as portrait: with the default of 900, a width of 900 takes the
    // portrait anchor and 901 the landscape one.
    return rect->GetRect().width > minWidthForPortrait ? inPositionLandscape.Get() : inPositionPortrait.Get();
}

void MovingButton::UpdatePositions() {
    if (!zeroLeft) {
        return;
    }
    Engine::Vector2 offsetMin = rect->OffsetMin();
    // Only x is pinned; y keeps the value just read.
    rect->SetOffsetMin({pinnedLeftOffset, offsetMin.y});
    Engine::UI::RectTransform::ForceRebuildLayoutImmediate(*rect);
}

void MovingButton::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<MovingButton>("MovingButton")
        .Field("reverseButton", &MovingButton::reverseButton)
        .Field("inPositionPortrait", &MovingButton::inPositionPortrait)
        .Field("inPositionLandscape", &MovingButton::inPositionLandscape)
        .Field("outPosition", &MovingButton::outPosition)
        .Field("minWidthForPortrait", &MovingButton::minWidthForPortrait)
        .Field("safeArea", &MovingButton::safeArea)
        .Field("zeroLeft", &MovingButton::zeroLeft)
        .Op("OnMoveIn", &MovingButton::OnMoveIn)
        .Op("OnMoveOut", &MovingButton::OnMoveOut)
        .Op("UpdateSafeArea", &MovingButton::UpdateSafeArea)
        .Op("UpdatePositions", &MovingButton::UpdatePositions);
}

} // namespace Morvane::Base::UI
