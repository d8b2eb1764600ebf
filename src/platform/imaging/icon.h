#pragma once
// Icons in the ICO file format: images stored as PNG or as 32-bit bitmaps
// with their 1-bit masks.

#include <cstdint>
#include <span>
#include <vector>

namespace lcl {

struct TIconImage {
  int32_t Width = 0;
  int32_t Height = 0;
  // Width * Height pixels, rows top to bottom, each 0xAARRGGBB with straight
  // (not premultiplied) alpha, the mask already applied.
  std::vector<uint32_t> Pixels;
};

class TIcon {
 public:
  // Reads all images of a whole ICO file, in directory order. Throws
  // EInvalidGraphic naming what is wrong; the icon is unchanged then.
  void LoadFromBytes(std::span<const uint8_t> bytes);

  bool Empty() const { return images_.empty(); }
  const std::vector<TIconImage>& Images() const { return images_; }
  // The image of exactly that width, or nullptr.
  const TIconImage* ImageOfSize(int32_t width) const;

 private:
  std::vector<TIconImage> images_;
};

}  // namespace lcl
