#pragma once
// An off-screen 32-bit image: a cairo image surface whose pixels our own
// rasteriser writes directly, and on which text and widget sets draw with cairo.

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "platform/graphics/color.h"

namespace lcl {

class TSurface {
 public:
  TSurface() = default;
  // Opaque (CAIRO_FORMAT_RGB24) unless with_alpha (CAIRO_FORMAT_ARGB32);
  // the pixels start as opaque white. Throws EOutOfResources on failure.
  TSurface(int32_t width, int32_t height, bool with_alpha = false);
  ~TSurface();
  TSurface(TSurface&& other) noexcept;
  TSurface& operator=(TSurface&& other) noexcept;
  TSurface(const TSurface&) = delete;
  TSurface& operator=(const TSurface&) = delete;

  bool Empty() const { return surface_ == nullptr; }
  // Made without alpha: every pixel is opaque.
  bool Opaque() const {
    return !Empty() && cairo_surface_get_content(surface_) == CAIRO_CONTENT_COLOR;
  }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Pixels from the start of one row to the start of the next.
  int32_t Stride() const { return stride_; }
  // Pixels of a row, 0xAARRGGBB in native byte order as cairo keeps them.
  uint32_t* Row(int32_t y) { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }
  const uint32_t* Row(int32_t y) const { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }
  uint32_t Pixel(int32_t x, int32_t y) const { return Row(y)[x]; }
  TColor ColorAt(int32_t x, int32_t y) const { return FromPixel(Pixel(x, y)); }

  // For drawing with cairo: Flush before cairo reads or draws, MarkDirty
  // after our own code has written pixels that cairo may have cached.
  cairo_surface_t* CairoSurface() const { return surface_; }
  void MarkDirty() { pixels_written_ = true; }
  void Flush();

 private:
  cairo_surface_t* surface_ = nullptr;
  uint32_t* pixels_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t stride_ = 0;  // in pixels
  bool pixels_written_ = false;  // written directly since cairo was last told
};

}  // namespace lcl
