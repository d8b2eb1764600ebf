#pragma once
// A rectangle of the screen as 0xRRGGBB pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/rect.h"

namespace e2e {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

class TScreenshot {
 public:
  TScreenshot() = default;
  TScreenshot(int32_t width, int32_t height) : width_(width), height_(height), pixels_(Area()) {}

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  uint32_t& At(int32_t x, int32_t y) { return pixels_[Index(x, y)]; }
  uint32_t At(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }

  TScreenshot Crop(const lcl::TRect& rect) const;
  // How many pixels of the rectangle have the colour.
  int32_t Count(const lcl::TRect& rect, uint32_t color) const;
  // Writes a PNG file; returns false when that fails.
  bool SavePng(const std::string& path) const;

  friend bool operator==(const TScreenshot&, const TScreenshot&) = default;

 private:
  size_t Area() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }
  size_t Index(int32_t x, int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace e2e
