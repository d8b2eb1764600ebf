#pragma once
// Encoding an image as a PNG file: 8-bit truecolour with alpha, not
// interlaced, all image data in one IDAT chunk.

#include <cstdint>
#include <vector>

#include "straight_image.h"

namespace artwork {

// Throws std::runtime_error if zlib fails.
std::vector<uint8_t> EncodePng(const StraightImage& image);

}  // namespace artwork
