/*
 * Forwards layout requests to the run's LayoutService, which also keeps their count. Forcing an
 * update counts it and checks sizes at once, while reading the count gives 0 when no service is
 * found.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/LayoutService.h"

namespace Engine::UI {

void Canvas::ForceUpdateCanvases() {
    LayoutService& layout = Runtime::Current().GetService<LayoutService>();
    layout.CountCanvasUpdate();
    layout.CheckSizes();
}

int Canvas::ForceUpdateCount() {
    auto* layout = Runtime::Current().FindService<LayoutService>();
    return layout ? layout->CanvasUpdates() : 0;
}

void Canvas::RegisterType() {
    TypeRegistry::Instance().Register<Canvas>("Canvas").Field("worldCamera", &Canvas::worldCamera);
}

} // namespace Engine::UI
