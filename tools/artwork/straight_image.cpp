/*
 * Converts a cairo image surface into a StraightImage. FromCairo walks the surface row by row and
 * turns each premultiplied pixel into straight alpha with Unpremultiply; for RGB24 surfaces it
 * only sets the alpha byte to opaque.
 */
#include "straight_image.h"

namespace artwork {
namespace {

// Divides each colour by alpha, with rounding. For alpha 128 and red 64, the result is (64*255 +
// 64) / 128 = 128. Zero alpha yields 0.
uint32_t Unpremultiply(uint32_t pixel) {
  uint32_t alpha = pixel >> 24;
  if (alpha == 0) return 0;
  auto channel = [&](int shift) {
    uint32_t value = (pixel >> shift) & 0xFF;
    return ((value * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

StraightImage FromCairo(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  StraightImage image;
  image.width = cairo_image_surface_get_width(surface);
  image.height = cairo_image_surface_get_height(surface);
  bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  image.argb.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x)
      image.argb.push_back(opaque ? row[x] | 0xFF000000u : Unpremultiply(row[x]));
  }
  return image;
}

}  // namespace artwork
