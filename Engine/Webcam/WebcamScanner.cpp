/*
 * Runs QR decoding on a worker thread while the rest of the scanner stays on the main thread.
 * OnEnable and OnDisable enter and remove the scanner at the WebcamFeed, whose frames reach it
 * through Poll. Poll puts a frame in `pendingFrame` and wakes Work, which leaves its outcome in
 * `found` or `failure` for a later Poll to pick up. `busy` spans that round trip, so at most one
 * frame is with the worker.
 */
#include "Engine/Webcam/WebcamScanner.h"

#include "Engine/Barcode/BarcodeReader.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Webcam/WebcamFeed.h"

#include <exception>
#include <utility>

namespace Engine {

WebcamScanner::~WebcamScanner() {
    // A scanner that was started but never created or destroyed through the engine still owns its
    // worker; a joinable thread must not outlive it.
    StopWork();
}

void WebcamScanner::StartWork() {
    {
        std::lock_guard lock(mutex);
        scanning = true;
    }
    if (!worker.joinable()) {
        worker = std::thread(&WebcamScanner::Work, this);
    }
}

void WebcamScanner::StopWork() {
    {
        std::lock_guard lock(mutex);
        scanning = false;
        // A decode in progress is not interrupted: the worker finishes it, stores its outcome,
        // then meets `quit` at the next wait and returns.
        quit = true;
        pendingFrame.reset();
    }
    wake.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
    // With the worker joined, `quit` is cleared so that a thread started by a later StartWork does
    // not return at once.
    std::lock_guard lock(mutex);
    quit = false;
    busy = false;
    found.reset();
    failure.reset();
}

bool WebcamScanner::IsScanning() const {
    std::lock_guard lock(mutex);
    return scanning;
}

void WebcamScanner::Poll(const std::shared_ptr<const Image>& frame) {
    std::optional<std::string> text;
    std::optional<std::string> error;
    bool handed = false;
    {
        std::lock_guard lock(mutex);
        text = std::exchange(found, std::nullopt);
        error = std::exchange(failure, std::nullopt);
        if (scanning && !busy && frame && worker.joinable()) {
            pendingFrame = frame;
            busy = true;
            handed = true;
        }
    }
    if (handed) {
        // Notifying and raising events happen outside the lock, so a scanFinished handler may call
        // StartWork or StopWork, which take the same non-recursive mutex.
        wake.notify_one();
    }
    if (error) {
        Log::Error("Webcam scanner could not decode a frame: {}", *error);
    }
    if (text) {
        scanFinished.Invoke(*text);
    }
}

void WebcamScanner::Work() {
    const BarcodeReader reader;
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return quit || pendingFrame != nullptr; });
        if (quit) {
            return;
        }
        std::shared_ptr<const Image> frame = std::exchange(pendingFrame, nullptr);
        lock.unlock();
        // The frame never changes once set, so it is read without the lock.
        std::optional<std::string> text;
        std::optional<std::string> error;
        // An exception leaving a thread function ends the process, so it is turned into text for
        // Poll to log. `scanning` stays set after a failure, and the next Poll can hand over
        // another frame.
        try {
            auto result = reader.Decode(frame->pixels, frame->width, frame->height, frame->width * 4);
            if (result && result->format == "QR_CODE") {
                text = std::move(result->text);
            }
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown error";
        }
        frame.reset();
        lock.lock();
        busy = false;
        if (error) {
            failure = std::move(error);
        }
        // A scan stopped meanwhile wants nothing more.
        if (text && scanning) {
            found = std::move(text);
            scanning = false;
        }
    }
}

void WebcamScanner::OnEnable() {
    Runtime::Current().GetService<WebcamFeed>().Track(*this);
}

void WebcamScanner::OnDisable() {
    if (WebcamFeed* feed = Runtime::Current().FindService<WebcamFeed>()) {
        feed->Untrack(*this);
    }
}

void WebcamScanner::OnDestroy() {
    StopWork();
}

void WebcamScanner::RegisterType() {
    TypeRegistry::Instance()
        .Register<WebcamScanner>("WebcamScanner")
        .Op("StartWork", &WebcamScanner::StartWork)
        .Op("StopWork", &WebcamScanner::StopWork);
}

} // namespace Engine
