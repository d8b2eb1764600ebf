#include "platform/graphics/ellipse_shape.h"

#include <algorithm>

// How the outline is found. Coordinates are doubled and centred on the box:
// with a = width - 1 and b = height - 1, column i has its centre at
// |x| = a - 2i and row j at |y| = b - 2j, and the curve x²/a² + y²/b² = 1
// runs through the centres of the outermost pixels. Only the upper-left
// quarter is worked out; the rest is its mirror image.
//
// 1. Sampling. Where the curve is flat, each column takes the row nearest to
//    the curve; where it is steep, each row takes the column nearest to it.
//    Both are threshold tests, so a row's leftmost outline pixel is the
//    leftmost column that either test puts in this row or further in.
// 2. Touching the sides: the middle row starts at column 0 and the top row
//    reaches the centre column.
// 3. Thinning. A curve of monotone row runs is 8-connected by construction;
//    it is one pixel thin unless a run of two or more pixels ends in a
//    vertical step. Near the middle row and the centre column that is
//    mended by pulling the neighbouring run out, elsewhere by dropping the
//    corner pixel. Both rules are their own mirror image across the
//    diagonal, so a circle stays symmetric.

namespace lcl {
namespace {

__extension__ typedef unsigned __int128 Wide;

// Whether the point (x, y) in doubled coordinates lies strictly inside the
// curve: x² b² < a² (b² - y²). No term exceeds a² b² < 2^128. A point on the
// curve counts as outside, so a pixel the curve passes just between goes to
// the inner side.
bool StrictlyInside(uint64_t x, uint64_t y, uint64_t a, uint64_t b) {
  const Wide b2 = Wide{b} * b;
  return Wide{x} * x * b2 < Wide{a} * a * (b2 - Wide{y} * y);
}

}  // namespace

EllipseShape::EllipseShape(int64_t width, int64_t height)
    : width_(width),
      height_(height),
      centre_column_((width - 1) / 2),
      middle_row_((height - 1) / 2) {
  if (middle_row_ + 1 <= kMaxKeptRows) {
    kept_rows_.reserve(static_cast<size_t>(middle_row_ + 1));
    ComputeRows(0, middle_row_, kept_rows_);
  }
}

EllipseRow EllipseShape::ComputedRow(int64_t half_row) const {
  std::vector<EllipseRow> row;
  ComputeRows(half_row, half_row, row);
  return row.front();
}

// The leftmost column in 0..centre that the sampling gives this row.
int64_t EllipseShape::SampledLeft(int64_t row) const {
  const uint64_t a = static_cast<uint64_t>(width_ - 1);
  const uint64_t b = static_cast<uint64_t>(height_ - 1);
  const uint64_t row_centre = b - 2 * static_cast<uint64_t>(row);
  const uint64_t row_inner_edge = row_centre - 1;
  const auto in_this_row_or_further_in = [&](int64_t column) {
    const uint64_t column_centre = a - 2 * static_cast<uint64_t>(column);
    const uint64_t column_inner_edge = column_centre > 0 ? column_centre - 1 : 0;
    return StrictlyInside(column_centre, row_inner_edge, a, b) ||
           StrictlyInside(column_inner_edge, row_centre, a, b);
  };
  int64_t low = 0;
  int64_t high = centre_column_;
  while (low < high) {
    const int64_t mid = low + (high - low) / 2;
    if (in_this_row_or_further_in(mid))
      high = mid;
    else
      low = mid + 1;
  }
  return low;
}

// The sampled start of a row after the rules that make the curve touch the
// sides and keep it thin next to the middle row and the centre column.
int64_t EllipseShape::ClampedLeft(int64_t row) const {
  if (row == middle_row_) return 0;
  int64_t left = SampledLeft(row);
  if (row == middle_row_ - 1) left = std::min<int64_t>(left, 1);
  if (row >= 1) left = std::min(left, centre_column_ - 1);
  return left;
}

void EllipseShape::ComputeRows(int64_t first, int64_t last, std::vector<EllipseRow>& out) const {
  if (width_ <= 2 || height_ <= 2) {
    for (int64_t row = first; row <= last; ++row) out.push_back({0, width_ - 1});
    return;
  }
  const int64_t low = std::max<int64_t>(first - 2, 0);
  const int64_t high = std::min(last + 1, middle_row_);
  std::vector<int64_t> clamped;
  clamped.reserve(static_cast<size_t>(high - low + 1));
  for (int64_t row = low; row <= high; ++row) clamped.push_back(ClampedLeft(row));
  const auto clamped_left = [&](int64_t row) { return clamped[static_cast<size_t>(row - low)]; };

  const auto thinned_left = [&](int64_t row) {
    const int64_t left = clamped_left(row);
    if (row == middle_row_) return left;
    const int64_t run = row == 0 ? centre_column_ - left + 1 : clamped_left(row - 1) - left;
    const bool corner = run >= 2 && clamped_left(row + 1) == left;
    return corner ? left + 1 : left;
  };

  for (int64_t row = first; row <= last; ++row) {
    const int64_t left = thinned_left(row);
    const int64_t left_end = row == 0 ? width_ - 1 - left : std::max(left, thinned_left(row - 1) - 1);
    out.push_back({left, left_end});
  }
}

}  // namespace lcl
