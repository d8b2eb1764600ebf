#pragma once
// Pixels with straight (not premultiplied) alpha, as image files keep them.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace artwork {

struct StraightImage {
  int width = 0;
  int height = 0;
  // Rows top to bottom, 0xAARRGGBB.
  std::vector<uint32_t> argb;

  uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// Reads a cairo image surface (ARGB32 or RGB24) back out of its
// premultiplied form.
StraightImage FromCairo(cairo_surface_t* surface);

}  // namespace artwork
