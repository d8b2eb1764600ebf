#pragma once
// Reading PNG files: 8-bit greyscale, truecolour, each with or without
// alpha, not interlaced.

#include <cstdint>
#include <span>

#include "platform/imaging/icon.h"

namespace lcl::imaging {

inline constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

inline constexpr uint64_t kMaxPngPixels = uint64_t{1} << 26;

// Decodes a whole PNG file into straight-alpha pixels, refusing images of
// more than `max_pixels` before it decompresses anything. Throws
// EInvalidGraphic naming what is wrong or unsupported.
TIconImage DecodePng(std::span<const uint8_t> bytes, uint64_t max_pixels = kMaxPngPixels);

}  // namespace lcl::imaging
