/*
 * Gives the type registry the probe's type name and a string name for each handler to be called
 * through it.
 */
#include "Tests/Engine/UI/UIProbe.h"

#include "Engine/Core/TypeRegistry.h"

namespace UITests {

void UIProbe::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<UIProbe>("UIProbe")
        .Op("OnRectTransformDimensionsChange", &UIProbe::OnRectTransformDimensionsChange)
        .Op("Clicked", &UIProbe::Clicked)
        .Op("Picked", &UIProbe::Picked);
}

} // namespace UITests
