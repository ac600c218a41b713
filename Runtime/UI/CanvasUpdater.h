#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Morvane::Base::UI {

class UIView;

// Added by a view to each of its canvases: when the canvas rectangle changes size (rotation,
// resolution), the view's moving buttons come in again and its safe areas are re-applied.
class CanvasUpdater : public Engine::Component {
public:
    Engine::Ref<UIView> parentUIView;

    // The size-change handling, run at once.
    void ForceCanvasUpdate();
    // The size-change handling, as the layout reports a new size ("OnRectTransformDimensionsChange").
    void OnRectTransformDimensionsChange();

    static void RegisterType();
};

} // namespace Morvane::Base::UI
