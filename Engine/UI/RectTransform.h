#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine::UI {

// The layout rectangle of a UI object, beside its Transform. Its size follows from the parent
// RectTransform's rectangle (or the screen, for an object without one) and its own anchors and
// offsets. The layout position (anchoredPosition) is layout data only: tweens and code move the
// object through its Transform.
class RectTransform : public UIBehaviour {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{0, 0};

    // The rectangle in its own space: (x, y) is the lower-left corner relative to the pivot.
    Rect GetRect() const;
    // The size of the rectangle this one is laid out in: the parent's, or the screen's.
    Vector2 ParentSize() const;
    RectTransform* ParentRect() const;

    // Lower-left and upper-right corners relative to the anchors; setting one keeps the other.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // Rebuilds layout at once: size changes are detected and reported now. Counted per run.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static int ForceRebuildCount();

    // Calls the size-change operation on the components of this object.
    void NotifyDimensionsChanged();

    void OnEnable() override;
    void OnDisable() override;

    static void RegisterType();

private:
    friend class LayoutService;
    Vector2 lastSize{};
    bool tracked = false;
};

} // namespace Engine::UI
