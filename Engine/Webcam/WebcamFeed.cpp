/*
 * Holds the latest webcam frame and hands it to the active scanners in each input phase.
 */
#include "Engine/Webcam/WebcamFeed.h"

#include "Engine/Webcam/WebcamScanner.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void WebcamFeed::SetFrame(Image image) {
    // The dimensions are checked first, so no negative number reaches the unsigned size
    // calculation. A 2 x 2 frame needs exactly 16 elements.
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("a webcam frame needs width x height RGBA32 pixels");
    }
    // A new frame replaces the pointer and leaves the old image untouched for whoever still shares
    // it.
    frame = std::make_shared<const Image>(std::move(image));
}

void WebcamFeed::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    // Scan handlers may stop, disable or destroy scanners while the delivery goes round.
    const std::vector<Ref<WebcamScanner>> snapshot = scanners;
    for (const Ref<WebcamScanner>& ref : snapshot) {
        WebcamScanner* scanner = ref.Get();
        if (scanner && scanner->IsActiveAndEnabled()) {
            scanner->Poll(frame);
        }
    }
}

void WebcamFeed::Track(WebcamScanner& scanner) {
    // Tracking twice adds no second entry, so a scanner is polled once per round.
    if (std::none_of(scanners.begin(), scanners.end(), [&](const auto& ref) { return ref == &scanner; })) {
        scanners.emplace_back(&scanner);
    }
}

void WebcamFeed::Untrack(WebcamScanner& scanner) {
    // Entries whose scanner is gone are dropped along the way.
    std::erase_if(scanners, [&](const auto& ref) { return !ref || ref == &scanner; });
}

} // namespace Engine
