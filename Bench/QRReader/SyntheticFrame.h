#pragma once

#include "Engine/Image/Image.h"

#include <string>

// A camera-like frame of a desk: uneven light, clutter and sensor noise, with a printed QR code of
// `text` on a white sheet in the middle (none when `text` is empty). The code is seen as printed,
// not mirrored.
Engine::Image SyntheticFrame(int width, int height, const std::string& text);
