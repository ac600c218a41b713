#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/SafeAreaPanel.h"

namespace Engine::UI {
class RectTransform;
}

namespace Morvane::Base::UI {

// A button that slides between an off-screen anchor and an on-screen one chosen by orientation and
// width. The anchors share the button's parent: moving gives the button the anchor's local position.
// Its safe-area panel keeps clear of the unsafe edges while in and ignores them while out (the other
// way round for a reversed button), so that it can leave the screen entirely.
class MovingButton : public Engine::Component {
public:
    bool reverseButton = false;
    Engine::Ref<Engine::SceneObject> outPosition;
    Engine::Ref<Engine::UI::RectTransform> rect;
    // Layout width above which a portrait screen still takes the landscape anchor.
    float minWidthForPortrait = 900;
    Engine::Ref<Engine::UI::SafeAreaPanel> safeArea;
    // Pins the left edge offset to -10 whenever the button moves.
    bool zeroLeft = false;

    // The in anchor that applies now.
    Engine::SceneObject* inPosition() const { return ReturnCorrectInPosition(); }

    void OnMoveIn();
    void OnMoveOut();
    void UpdateSafeArea();
    // Per-step callback of the move in ("UpdatePositions").
    void UpdatePositions();

    static void RegisterType();

protected:
    void OnStart() override;

private:
    void OnMove(bool moveIn);
    Engine::SceneObject* ReturnCorrectInPosition() const;

    Engine::Ref<Engine::SceneObject> inPositionPortrait;
    Engine::Ref<Engine::SceneObject> inPositionLandscape;
    Engine::UI::SafeAreaConstraint constraintType = Engine::UI::SafeAreaConstraint::None;
    Engine::UI::SafeAreaSide constraint = Engine::UI::SafeAreaSide::Left;
};

} // namespace Morvane::Base::UI
