/*
 * Owns a cairo image surface and a pointer to its pixels. The constructor makes the surface
 * through the prefaulted mapping, paints it white and leaves a dirty mark pending. The move
 * operations hand the surface over and leave the source empty. Flush reports direct pixel writes
 * to cairo before flushing it.
 */
#include "platform/graphics/surface.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/graphics/image_memory.h"
#include "platform/rtl/exceptions.h"

namespace lcl {
namespace {

// Larger than any screen; keeps a damaged size from asking for gigabytes.
constexpr int32_t kMaxSide = 16384;

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

std::string SizeText(int32_t width, int32_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

TSurface::TSurface(int32_t width, int32_t height, bool with_alpha) {
  // A zero or negative side leaves the surface empty instead of throwing.
  if (width <= 0 || height <= 0) return;
  if (width > kMaxSide || height > kMaxSide)
    throw EOutOfResources("Bitmap too large: " + SizeText(width, height) + " pixels");
  cairo_surface_t* surface = CreatePrefaultedImageSurface(
      with_alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw EOutOfResources("Cannot create a bitmap of " + SizeText(width, height) + " pixels");
  }
  surface_ = surface;
  pixels_ = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  width_ = width;
  height_ = height;
  // Cairo's stride is in bytes, so it is divided by four to get pixels: a stride of 400 bytes
  // gives 100 pixels.
  stride_ = cairo_image_surface_get_stride(surface) / static_cast<int32_t>(sizeof(uint32_t));
  // The mapped pixels start at zero. Only the first width_ pixels of each row are made white, and
  // pixels_written_ makes the first Flush mark the surface dirty.
  for (int32_t y = 0; y < height_; ++y) std::fill_n(Row(y), width_, kOpaqueWhite);
  pixels_written_ = true;
}

TSurface::~TSurface() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

TSurface::TSurface(TSurface&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      pixels_(std::exchange(other.pixels_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      stride_(std::exchange(other.stride_, 0)),
      pixels_written_(std::exchange(other.pixels_written_, false)) {}

TSurface& TSurface::operator=(TSurface&& other) noexcept {
  if (this != &other) {
    // Moving the current surface into a local lets that local's destructor release it once the new
    // surface is in place.
    TSurface old(std::move(*this));
    surface_ = std::exchange(other.surface_, nullptr);
    pixels_ = std::exchange(other.pixels_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    stride_ = std::exchange(other.stride_, 0);
    pixels_written_ = std::exchange(other.pixels_written_, false);
  }
  return *this;
}

// Telling cairo is left to the next Flush: a board of several hundred shapes
// then costs one notice instead of one for each shape.
void TSurface::Flush() {
  if (surface_ == nullptr) return;
  if (pixels_written_) {
    // The dirty mark must come before the flush, so that cairo drops anything it cached from the
    // old pixels.
    cairo_surface_mark_dirty(surface_);
    pixels_written_ = false;
  }
  cairo_surface_flush(surface_);
}

}  // namespace lcl
