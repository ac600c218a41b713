#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Routines/Routine.h"
#include "Runtime/UI/UIView.h"

#include <cstdint>

namespace Morvane::Base::UI {

// The screen on which the user scans a campaign QR code. Showing it clears the previous campaign
// away (screen images back to their defaults, campaign textures released, campaign content
// destroyed) and arms the AR-frame QR reader; hiding it disarms the reader. A failed code check
// shows the no-internet or the invalid-scan message for 5 seconds, after which the reader is armed
// again while the screen is still up.
class ViewScanQRCode : public UIView {
public:
    static inline Engine::Ref<ViewScanQRCode> instance;

    // Must be set: the screen switches them without testing for them.
    Engine::Ref<Engine::SceneObject> arWarning;
    Engine::Ref<Engine::SceneObject> scanInstructions;
    Engine::Ref<Engine::SceneObject> qrCodeInstructions;

    void ViewWillAppear() override;
    void ViewWillDisappear() override;

    // Outcome of a code check, passed on by the QR readers.
    virtual void QRCodeRecognised();
    virtual void QRCodeUnrecognised();

    void HideAllInstructions();
    void ShowARWarning();
    void ShowInstructions();
    void ShowQRInstructions();

    // Pop-up closers for scene controls; nothing in code shows these pop-ups.
    void ReassignTagScan();
    // Also runs the webcam scanner again, when one is set up.
    void RetryTagScan();
    void ExitTagScan();

    // Stays on this screen: it only stops the webcam scanner, when there is one.
    void ReturnToPreviousView() override;
    // Bound to scene controls; the scanners re-arm themselves, so there is nothing to do.
    void RestartScanner();

    static void RegisterType();

protected:
    void OnCreate() override;

private:
    Engine::Routine WaitForSceneChange();
    Engine::Routine IEQRCodeUnrecognised();
    void HideFailureMessages();

    // Any of these may be absent; showing or hiding an absent one is skipped.
    Engine::Ref<Engine::SceneObject> noInternetMessage;
    Engine::Ref<Engine::SceneObject> inValidScanMessage;
    Engine::Ref<Engine::SceneObject> successfullUnitMessage;
    Engine::Ref<Engine::SceneObject> successReassignUnitMessage;
    Engine::Ref<Engine::SceneObject> failureMessage;

    // Whether the screen is up, and a count of its shows and hides: a failure message's routine arms
    // the reader only when the screen has stayed up since the failure.
    bool shown = false;
    std::uint64_t visibilityChanges = 0;
};

} // namespace Morvane::Base::UI
