#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"

#include <vector>

namespace Engine::UI {

class RectTransform;

// Watches the sizes of the enabled layout rectangles: once per frame before rendering, and at once
// when canvases or layouts are rebuilt by request. A rectangle whose size differs from the last one
// seen tells the components of its object (RectTransform::NotifyDimensionsChanged).
class LayoutService : public Service {
public:
    void Track(RectTransform& rect);
    void Untrack(RectTransform& rect);
    void CheckSizes();

    void CountCanvasUpdate() { ++canvasUpdates; }
    void CountLayoutRebuild() { ++layoutRebuilds; }
    int CanvasUpdates() const { return canvasUpdates; }
    int LayoutRebuilds() const { return layoutRebuilds; }

    void OnPhase(FramePhase phase) override;

private:
    std::vector<Ref<RectTransform>> watched;
    int canvasUpdates = 0;
    int layoutRebuilds = 0;
    int checkDepth = 0;
};

} // namespace Engine::UI
