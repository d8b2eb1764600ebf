/*
 * Integer points and half-open rectangles in 32-bit pixel coordinates. Rect takes two corners and
 * Bounds takes a corner and a size; both give the same TRect.
 */
#pragma once

#include <cstdint>

namespace lcl {

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Left and Top lie inside, Right and Bottom just outside.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  // Nothing here keeps a rectangle normalised, so Width and Height are negative when Right or
  // Bottom lies before Left or Top.
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool Contains(int32_t x, int32_t y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return TRect{left, top, right, bottom};
}
inline TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // Bounds(10, 20, 30, 40) is Rect(10, 20, 40, 60), with Width 30 and Height 40.
  return TRect{left, top, left + width, top + height};
}

}  // namespace lcl
