/*
 * Registers the group's opacity and two input flags by name; Selectable reads both flags to decide
 * whether a control is operable.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine::UI {

void CanvasGroup::RegisterType() {
    TypeRegistry::Instance()
        .Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

} // namespace Engine::UI
