#pragma once
// Pixel snapshots of a drawing surface, for comparing pictures.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/rect.h"
#include "platform/graphics/surface.h"

struct Snapshot {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<lcl::TColor> colors;

  explicit Snapshot(const lcl::TSurface& surface)
      : width(surface.Width()), height(surface.Height()) {
    colors.reserve(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) colors.push_back(surface.ColorAt(x, y));
  }
  lcl::TColor At(int32_t x, int32_t y) const { return colors[static_cast<size_t>(y) * width + x]; }
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The smallest rectangle holding every pixel that differs; empty if none.
inline lcl::TRect DifferenceBounds(const Snapshot& a, const Snapshot& b) {
  lcl::TRect box{a.width, a.height, 0, 0};
  for (int32_t y = 0; y < a.height; ++y)
    for (int32_t x = 0; x < a.width; ++x)
      if (a.At(x, y) != b.At(x, y)) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box.Right == 0 ? lcl::TRect{} : box;
}

// Pixels of a colour near white: the letters of an end-of-game text.
inline int CountWhitish(const Snapshot& s, const lcl::TRect& area) {
  int count = 0;
  for (int32_t y = area.Top; y < area.Bottom; ++y)
    for (int32_t x = area.Left; x < area.Right; ++x) {
      const lcl::TColor c = s.At(x, y);
      if (lcl::RedOf(c) > 200 && lcl::GreenOf(c) > 200 && lcl::BlueOf(c) > 200) ++count;
    }
  return count;
}
