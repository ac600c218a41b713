/*
 * Answers whether a control is operable by checking its own state, then walking from its object up
 * to the root.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) {
        return false;
    }
    bool canvasSeen = false;
    for (const SceneObject* o = &GetSceneObject(); o; o = o->Parent()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            // A disabled group has no say; one enabled group with either flag off is enough to
            // block the control.
            if (group->Enabled() && (!group->interactable || !group->blocksRaycasts)) {
                return false;
            }
        }
        // Only the nearest canvas counts, but the walk goes on because groups above it still
        // matter.
        if (!canvasSeen) {
            if (Canvas* canvas = o->GetComponent<Canvas>()) {
                if (!canvas->Enabled()) {
                    return false;
                }
                canvasSeen = true;
            }
        }
    }
    return true;
}

} // namespace Engine::UI
