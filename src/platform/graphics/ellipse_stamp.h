#pragma once
// An ellipse of one box size painted once, outline and interior, in one pen
// and one brush colour, so that drawing it again is a copy of each row.
// The board draws hundreds of equal circles in a row; copying a row costs a
// few wide stores where filling its outline and interior runs costs three
// fills of varying length.

#include <cstdint>
#include <vector>

#include "platform/graphics/ellipse_shape.h"
#include "platform/graphics/surface.h"

namespace lcl {

class EllipseStamp {
 public:
  // Boxes of more pixels than this are filled run by run instead.
  static constexpr int64_t kMaxPixels = 128 * 128;
  static bool Fits(const EllipseShape& shape) { return shape.Width() * shape.Height() <= kMaxPixels; }

  // The shape must fit.
  EllipseStamp(const EllipseShape& shape, uint32_t pen, uint32_t brush);

  uint32_t Pen() const { return pen_; }
  uint32_t Brush() const { return brush_; }

  // Copies the box rows first_row to last_row - 1 (box coordinates) to the
  // surface with the box's top-left corner at (left, top). Every column of
  // the box must lie on the surface, and those rows too.
  void Paint(TSurface& surface, int32_t left, int32_t top, int32_t first_row, int32_t last_row) const;

 private:
  struct Row {
    int32_t first;   // the first covered column
    int32_t count;   // covered columns
    int32_t offset;  // where the row's first covered pixel is kept
  };

  uint32_t pen_;
  uint32_t brush_;
  std::vector<Row> rows_;
  std::vector<uint32_t> pixels_;
};

}  // namespace lcl
