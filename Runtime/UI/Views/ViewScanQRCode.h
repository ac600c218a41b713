#pragma once

#include "Runtime/UI/UIView.h"

namespace Morvane::Base::UI {

// The screen on which the user scans a campaign QR code. For now it is a plain view that the view
// controller switches to and from.
class ViewScanQRCode : public UIView {
public:
    static void RegisterType();
};

} // namespace Morvane::Base::UI
