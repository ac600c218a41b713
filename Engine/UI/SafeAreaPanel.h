#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/UI/UIBehaviour.h"

#include <optional>

namespace Engine::UI {

class RectTransform;

// How a panel treats the unsafe margin on its constrained horizontal side(s):
//   None:    the safe area is ignored horizontally;
//   Snap:    an edge reaching into the margin is moved to the safe edge (the panel shrinks);
//   Push:    the whole panel is moved until that edge is at the safe edge (its width kept);
//   Enlarge: the opposite edge is moved inward as Push would, the outer edge stays (the panel grows).
enum class SafeAreaConstraint { None, Snap, Push, Enlarge };
enum class SafeAreaSide { Left, Right, Both };

// Fits its object's RectTransform into a safe rectangle (screen pixels). Vertically the panel is kept
// inside the safe rectangle (edges in the margin are moved to the safe edge); horizontally the
// constraint decides, on the chosen side(s). The safe rectangle is mapped onto the parent rectangle
// as if the parent covered the screen. The panel owns its rectangle's offsets: every application
// starts from the offsets the rectangle had when the panel was first applied, so applying again (or
// with another constraint) never accumulates.
class SafeAreaPanel : public UIBehaviour {
public:
    SafeAreaConstraint horizontalConstraint = SafeAreaConstraint::Snap;
    SafeAreaSide horizontalSide = SafeAreaSide::Both;

    void ApplySafeArea(Rect safeArea);
    // The device's current safe rectangle.
    static Rect DeviceSafeArea();

    static void RegisterType();

private:
    struct Layout {
        float left, right, bottom, top;
    };
    static Layout OffsetsOf(const RectTransform& rect);

    std::optional<Layout> base;
};

} // namespace Engine::UI
