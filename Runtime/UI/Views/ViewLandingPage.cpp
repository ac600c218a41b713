/*
 * Answers the landing page's scan control by sliding rightward to the scan screen, and registers
 * that handler by name; the shared controller must exist before the control is pressed.
 */
#include "Runtime/UI/Views/ViewLandingPage.h"

#include "Engine/Core/TypeRegistry.h"
#include "Runtime/UI/Views/ViewController.h"

namespace Morvane::Base::UI {

void ViewLandingPage::ScanQRCodeButton() {
    ViewController& controller = *ViewController::instance;
    controller.ChangeView(controller.viewScanQRCode, AnimationDirection::right);
}

void ViewLandingPage::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<ViewLandingPage>("ViewLandingPage")
        .Base<UIView>()
        .Op("ScanQRCodeButton", &ViewLandingPage::ScanQRCodeButton);
}

} // namespace Morvane::Base::UI
