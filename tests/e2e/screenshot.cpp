/*
 * Cuts, counts and saves rectangles of a TScreenshot, one 0xRRGGBB word per pixel.
 */
#include "e2e/screenshot.h"

#include <cairo.h>

#include <cstddef>

namespace e2e {

TScreenshot TScreenshot::Crop(const lcl::TRect& rect) const {
  // rect is in this shot's coordinates and must lie within it.
  TScreenshot part(rect.Width(), rect.Height());
  for (int32_t y = 0; y < rect.Height(); ++y) {
    for (int32_t x = 0; x < rect.Width(); ++x) part.At(x, y) = At(rect.Left + x, rect.Top + y);
  }
  return part;
}

int32_t TScreenshot::Count(const lcl::TRect& rect, uint32_t color) const {
  int32_t count = 0;
  // Right and Bottom are exclusive.
  for (int32_t y = rect.Top; y < rect.Bottom; ++y) {
    for (int32_t x = rect.Left; x < rect.Right; ++x) count += At(x, y) == color ? 1 : 0;
  }
  return count;
}

bool TScreenshot::SavePng(const std::string& path) const {
  // RGB24 keeps each pixel as a 32-bit word with red in bits 16 to 23, so the pixels copy over
  // unchanged.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int32_t y = 0; y < height_; ++y) {
    // Rows are stride bytes apart, which can be more than four bytes a pixel.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int32_t x = 0; x < width_; ++x) row[x] = At(x, y);
  }
  cairo_surface_mark_dirty(surface);
  const bool saved = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return saved;
}

}  // namespace e2e
