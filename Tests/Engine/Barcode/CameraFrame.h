#pragma once

#include "Engine/Image/Image.h"

// How a printed code looks to a phone camera: a frame with a noisy grey background and uneven
// light, the code tilted, soft and grainy, with paper white and ink black both off their ideal.
struct CameraShot {
    float degrees = 0;  // tilt of the code
    int blurRadius = 0; // box blur, in pixels
    int noise = 0;      // uniform noise amplitude, in grey levels
    int codeSize = 200; // side of the code in the frame, in pixels
    unsigned seed = 1;
};

// Places `code` (any size; it is resampled bilinearly) near the middle of a 640 x 360 frame.
Engine::Image CameraFrame(const Engine::Image& code, const CameraShot& shot);
