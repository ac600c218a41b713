/*
 * Answers a resize of one canvas for the view that owns it: an active view has its moving buttons
 * sent in again, then the safe areas are re-applied and canvas layout is forced. UIView also calls
 * this itself each time it is about to appear.
 */
#include "Runtime/UI/CanvasUpdater.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIBehaviour.h"
#include "Runtime/UI/UIView.h"

namespace Morvane::Base::UI {

void CanvasUpdater::ForceCanvasUpdate() {
    OnRectTransformDimensionsChange();
}

void CanvasUpdater::OnRectTransformDimensionsChange() {
    // A view that is inactive is not given a routine, but its safe areas are still refreshed
    // below.
    if (parentUIView && parentUIView->GetSceneObject().ActiveInHierarchy()) {
        parentUIView->screenTap = true;
        StartRoutine(parentUIView->MoveButtonsIn(0));
    }
    if (parentUIView) {
        parentUIView->UpdateSafeAreas();
    }
    Engine::UI::Canvas::ForceUpdateCanvases();
}

void CanvasUpdater::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<CanvasUpdater>("CanvasUpdater")
        .Field("parentUIView", &CanvasUpdater::parentUIView)
        .Op("ForceCanvasUpdate", &CanvasUpdater::ForceCanvasUpdate)
        .Op(Engine::UI::rectDimensionsChangeOperation, &CanvasUpdater::OnRectTransformDimensionsChange);
}

} // namespace Morvane::Base::UI
