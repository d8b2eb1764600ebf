// Reads any bytes as an ICO file; a good icon's images must hold their
// pixels, and a refused file must leave the icon as it was.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/imaging/icon.h"
#include "platform/rtl/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lcl::TIcon icon;
  try {
    icon.LoadFromBytes(std::span<const uint8_t>(data, size));
  } catch (const lcl::EInvalidGraphic&) {
    if (!icon.Empty()) __builtin_trap();
    return 0;
  }
  for (const lcl::TIconImage& image : icon.Images()) {
    if (image.Width <= 0 || image.Height <= 0) __builtin_trap();
    if (image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height))
      __builtin_trap();
  }
  return 0;
}
