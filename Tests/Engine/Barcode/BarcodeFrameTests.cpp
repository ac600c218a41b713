#include "Engine/Barcode/BarcodeReader.h"
#include "Engine/Barcode/BarcodeWriter.h"
#include "Engine/Image/Image.h"
#include "Tests/Engine/Barcode/CameraFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each shot shows another campaign code: the decoder's own handling of mirrored codes depends on
// the code's content and fails for about half of them.
std::string CampaignCode(std::size_t shot) {
    return "https://campaigns.example/app/?WINTER-2024-" + std::to_string(1040 + shot);
}

// Tilts both ways, three amounts of blur, light and heavy grain, two distances.
std::vector<CameraShot> Shots() {
    std::vector<CameraShot> shots;
    unsigned seed = 1;
    for (float degrees : {-6.0f, -2.5f, 3.0f, 7.0f}) {
        for (int blurRadius : {0, 1, 2}) {
            for (int noise : {6, 16}) {
                shots.push_back({degrees, blurRadius, noise, blurRadius == 1 ? 150 : 190, seed++});
            }
        }
    }
    return shots;
}

bool Reads(const Engine::Image& frame, const std::string& text) {
    const auto result =
        Engine::BarcodeReader().Decode(frame.pixels, frame.width, frame.height, frame.width * 4);
    return result && result->text == text && result->format == "QR_CODE";
}

// The AR frames reach the decoder mirrored across the vertical axis, so mirrored codes on camera-like
// frames must read as reliably as plain ones.
TEST(BarcodeFrames, MirroredCodesReadAsReliablyAsPlainOnes) {
    int plainReads = 0;
    int mirroredReads = 0;
    std::vector<int> missed;
    const std::vector<CameraShot> shots = Shots();
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const std::string text = CampaignCode(i);
        Engine::Image frame = CameraFrame(Engine::BarcodeWriter::QrCode(text, 200, 0), shots[i]);
        plainReads += Reads(frame, text);
        Engine::MirrorColumns(frame);
        if (Reads(frame, text)) {
            ++mirroredReads;
        } else {
            missed.push_back(static_cast<int>(i));
        }
    }
    EXPECT_GE(mirroredReads, plainReads);
    EXPECT_GE(mirroredReads, 22) << "of " << shots.size() << "; missed shots "
                                 << testing::PrintToString(missed);
}

} // namespace
