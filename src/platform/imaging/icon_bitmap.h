#pragma once
// Reading the bitmap form of an icon image: a 40-byte bitmap information
// header, 32-bit pixels bottom-up, then the 1-bit transparency mask.

#include <cstdint>
#include <span>

#include "platform/imaging/icon.h"

namespace lcl::imaging {

// Decodes one image's data. Throws EInvalidGraphic naming what is wrong or
// unsupported.
TIconImage DecodeIconBitmap(std::span<const uint8_t> bytes);

}  // namespace lcl::imaging
