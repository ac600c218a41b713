#pragma once

#include "Runtime/UI/UIView.h"

namespace Morvane::Base::UI {

// The first screen the user sees once the languages are ready; its scan button leads on to scanning.
class ViewLandingPage : public UIView {
public:
    // Slides from whatever screen is current to the QR scan screen.
    void ScanQRCodeButton();

    static void RegisterType();
};

} // namespace Morvane::Base::UI
