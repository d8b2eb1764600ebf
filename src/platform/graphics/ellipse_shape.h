#pragma once
// The pixels of the ellipse inscribed in a box of a given size, row by row.
//
// The outline is a closed, 8-connected curve one pixel thin that touches all
// four sides of the box and is symmetric about both of its axes (and about
// the diagonal for a square box). Each row holds at most two outline runs,
// mirror images of each other, and the interior is exactly the pixels between
// them. Boxes 1 or 2 pixels wide or high have no interior: every pixel of the
// box is outline.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lcl {

// One row of the shape, in columns counted from the box's left edge. The
// left outline run covers OutlineLeft to OutlineLeftEnd, the right one
// width - 1 - OutlineLeftEnd to width - 1 - OutlineLeft, and the interior the
// columns between them (none when they meet).
struct EllipseRow {
  int64_t OutlineLeft = 0;
  int64_t OutlineLeftEnd = 0;
};

class EllipseShape {
 public:
  // Width and height from 1 to 2^32 - 1, the largest box of 32-bit corners.
  EllipseShape(int64_t width, int64_t height);

  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }
  // Row y of the box, y from 0 to Height() - 1.
  EllipseRow Row(int64_t y) const {
    return kept_rows_.empty() ? ComputedRow(HalfIndex(y)) : kept_rows_[static_cast<std::size_t>(HalfIndex(y))];
  }

 private:
  // Boxes up to this many rows keep their rows; taller ones work out each
  // row when asked, so that a huge box costs no huge table.
  static constexpr int64_t kMaxKeptRows = 1 << 16;

  // Rows of the upper half (and the middle row), from the top edge.
  int64_t HalfIndex(int64_t y) const { return y < height_ - 1 - y ? y : height_ - 1 - y; }
  EllipseRow ComputedRow(int64_t half_row) const;
  void ComputeRows(int64_t first, int64_t last, std::vector<EllipseRow>& out) const;
  int64_t SampledLeft(int64_t row) const;
  int64_t ClampedLeft(int64_t row) const;

  int64_t width_;
  int64_t height_;
  int64_t centre_column_;  // the last column of the left half
  int64_t middle_row_;     // the last row of the upper half
  std::vector<EllipseRow> kept_rows_;
};

}  // namespace lcl
