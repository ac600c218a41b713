#include "Runtime/UI/Views/ViewScanQRCode.h"

#include "Engine/Core/TypeRegistry.h"

namespace Morvane::Base::UI {

void ViewScanQRCode::RegisterType() {
    Engine::TypeRegistry::Instance().Register<ViewScanQRCode>("ViewScanQRCode").Base<UIView>();
}

} // namespace Morvane::Base::UI
