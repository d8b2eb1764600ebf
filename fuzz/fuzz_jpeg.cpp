// Reads any bytes as a JPEG file, and as stored picture data (class name,
// length, file).

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/imaging/picture.h"
#include "platform/rtl/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  try {
    lcl::TJpegImage image;
    image.LoadFromBytes(bytes);
    if (image.Width() <= 0 || image.Height() <= 0) __builtin_trap();
  } catch (const lcl::Exception&) {
  }
  try {
    lcl::TPicture picture;
    picture.LoadFromStreamData(bytes);
    if (picture.Graphic() == nullptr) __builtin_trap();
  } catch (const lcl::Exception&) {
  }
  return 0;
}
