/*
 * Rewrites a RectTransform's offsets to fit a safe rectangle given in screen pixels. The edges are
 * computed in the parent's space from the remembered starting offsets, adjusted against the scaled
 * safe edges, then turned back into anchor-relative offsets.
 */
#include "Engine/UI/SafeAreaPanel.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

SafeAreaPanel::Layout SafeAreaPanel::OffsetsOf(const RectTransform& rect) {
    Vector2 min = rect.OffsetMin();
    Vector2 max = rect.OffsetMax();
    return Layout{min.x, max.x, min.y, max.y};
}

Rect SafeAreaPanel::DeviceSafeArea() {
    return Runtime::Current().GetDevice().SafeArea();
}

void SafeAreaPanel::ApplySafeArea(Rect safeArea) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        Log::Error("SafeAreaPanel on \"{}\" needs a RectTransform", GetSceneObject().Name());
        return;
    }
    // Captured once, before the first write below, since later readings would already contain an
    // earlier adjustment.
    if (!base) {
        base = OffsetsOf(*rect);
    }
    Device& device = Runtime::Current().GetDevice();
    float screenWidth = static_cast<float>(device.ScreenWidth());
    float screenHeight = static_cast<float>(device.ScreenHeight());
    // The screen size is a divisor below, so an empty screen leaves the rectangle as it is.
    if (screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    Vector2 parent = rect->ParentSize();
    // A parent 960 wide on a screen 1920 wide gives a scale of 0.5, so a safe left edge at pixel
    // 100 lies at 50 in the parent.
    float sx = parent.x / screenWidth;
    float sy = parent.y / screenHeight;
    float safeLeft = safeArea.xMin() * sx;
    float safeRight = safeArea.xMax() * sx;
    float safeBottom = safeArea.yMin() * sy;
    float safeTop = safeArea.yMax() * sy;

    // Edges in the parent's space, measured from its lower-left corner.
    float left = rect->anchorMin.x * parent.x + base->left;
    float right = rect->anchorMax.x * parent.x + base->right;
    float bottom = std::max(rect->anchorMin.y * parent.y + base->bottom, safeBottom);
    float top = std::min(rect->anchorMax.y * parent.y + base->top, safeTop);

    bool leftSide = horizontalSide != SafeAreaSide::Right;
    bool rightSide = horizontalSide != SafeAreaSide::Left;
    // How far each edge reaches into its margin; 0 when it is already inside or its side is not
    // constrained.
    float intoLeft = leftSide ? std::max(0.0f, safeLeft - left) : 0.0f;
    float intoRight = rightSide ? std::max(0.0f, right - safeRight) : 0.0f;
    // With edges 0 and 400, a safe left edge at 50 and nothing to correct on the right, Snap gives
    // 50 to 400, Push 50 to 450 and Enlarge 0 to 450. Under Push, equal intrusions on both sides
    // cancel out and the panel stays put.
    switch (horizontalConstraint) {
    case SafeAreaConstraint::None:
        break;
    case SafeAreaConstraint::Snap:
        left += intoLeft;
        right -= intoRight;
        break;
    case SafeAreaConstraint::Push:
        left += intoLeft - intoRight;
        right += intoLeft - intoRight;
        break;
    case SafeAreaConstraint::Enlarge:
        right += intoLeft;
        left -= intoRight;
        break;
    }
    // Subtracting the anchor positions undoes the conversion above. Each setter keeps the opposite
    // corner, so after both calls the two corners are as computed.
    rect->SetOffsetMin({left - rect->anchorMin.x * parent.x, bottom - rect->anchorMin.y * parent.y});
    rect->SetOffsetMax({right - rect->anchorMax.x * parent.x, top - rect->anchorMax.y * parent.y});
}

void SafeAreaPanel::RegisterType() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // The numbers must match the declaration order of the enumerators, which start at 0.
    registry.RegisterEnum<SafeAreaConstraint>("SafeAreaConstraint",
                                              {{"none", 0}, {"snap", 1}, {"push", 2}, {"enlarge", 3}});
    registry.RegisterEnum<SafeAreaSide>("SafeAreaSide", {{"left", 0}, {"right", 1}, {"both", 2}});
    registry.Register<SafeAreaPanel>("SafeAreaPanel")
        .Field("horizontalConstraint", &SafeAreaPanel::horizontalConstraint)
        .Field("horizontalSide", &SafeAreaPanel::horizontalSide);
}

} // namespace Engine::UI
