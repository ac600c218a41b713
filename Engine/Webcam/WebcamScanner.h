#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Image/Image.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

// Scans the device's webcam (WebcamFeed) for a QR code; other symbologies are ignored. StartWork starts a
// worker thread that decodes the newest frame whenever it is idle; the first code it reads is reported once
// through `scanFinished`, on the main thread in the input phase of a later frame, and then the scanner
// decodes nothing more until it is started again. Frames reach the worker, and results the main
// thread, only while the component is active and enabled; starting it on an inactive object arms
// it for when the object is activated.
class WebcamScanner : public Component {
public:
    ~WebcamScanner() override;

    // Raised with the decoded text (UTF-8).
    Event<const std::string&> scanFinished;

    // Starts scanning; does nothing while a scan is already running.
    void StartWork();
    // Stops scanning and joins the worker, waiting for a decode in progress to end. A code read but
    // not yet reported is dropped. Harmless when not working.
    void StopWork();
    // From StartWork until a code is read or StopWork.
    bool IsScanning() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void RegisterType();

private:
    friend class WebcamFeed;
    // Main thread: reports what the worker found, then hands it `frame` if it is idle.
    void Poll(const std::shared_ptr<const Image>& frame);
    // Worker thread.
    void Work();

    std::thread worker;
    // Everything below is shared with the worker and guarded by `mutex`.
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool quit = false;
    bool scanning = false;
    // A frame is with the worker, waiting or being decoded.
    bool busy = false;
    std::shared_ptr<const Image> pendingFrame;
    std::optional<std::string> found;
    std::optional<std::string> failure;
};

} // namespace Engine
