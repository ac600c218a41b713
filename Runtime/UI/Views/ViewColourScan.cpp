#include "Runtime/UI/Views/ViewColourScan.h"

#include "Engine/Core/TypeRegistry.h"

namespace Morvane::Base::UI {

void ViewColourScan::RegisterType() {
    Engine::TypeRegistry::Instance().Register<ViewColourScan>("ViewColourScan").Base<UIView>();
}

} // namespace Morvane::Base::UI
