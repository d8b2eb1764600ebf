/*
 * Finds the cell pattern that most grid cells share and locates where the screenshot departs from
 * it. The constructor groups the 20 by 20 cells by an FNV-1a hash of their pixels and keeps one
 * cell of the largest group. ShowsGrid checks that group's share and colours, while Disturbance
 * compares every pixel with the same spot in the kept cell.
 */
#include "e2e/board_view.h"

#include <algorithm>
#include <map>
#include <utility>

namespace e2e {
namespace {

uint64_t CellHash(const TScreenshot& shot, int32_t column, int32_t row) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (int32_t y = 0; y < kCell; ++y) {
    for (int32_t x = 0; x < kCell; ++x) {
      hash = (hash ^ shot.At(column * kCell + x, row * kCell + y)) * 1099511628211ull;
    }
  }
  return hash;
}

}  // namespace

TBoardView::TBoardView(TScreenshot play_area)
    : shot_(std::move(play_area)), columns_(shot_.Width() / kCell), rows_(shot_.Height() / kCell) {
  std::map<uint64_t, int32_t> counts;
  for (int32_t row = 0; row < rows_; ++row) {
    for (int32_t column = 0; column < columns_; ++column) {
      const int32_t count = ++counts[CellHash(shot_, column, row)];
      // Only a strictly larger count moves the kept cell, so it belongs to whichever group reached
      // the final largest count first.
      if (count > common_count_) {
        common_count_ = count;
        common_column_ = column;
        common_row_ = row;
      }
    }
  }
}

uint32_t TBoardView::CommonCellPixel(int32_t x, int32_t y) const {
  return shot_.At(common_column_ * kCell + x, common_row_ * kCell + y);
}

bool TBoardView::ShowsGrid() const {
  // At least nine in ten cells must match: on a 10 by 10 grid, 90 matching cells pass and 89 fail,
  // since 890 < 900.
  if (common_count_ * 10 < columns_ * rows_ * 9) return false;
  const lcl::TRect cell = lcl::Bounds(common_column_ * kCell, common_row_ * kCell, kCell, kCell);
  const int32_t red = shot_.Count(cell, kRed);
  const int32_t black = shot_.Count(cell, kBlack);
  return red > 0 && black > 0 && red + black == kCell * kCell;
}

std::optional<lcl::TRect> TBoardView::Disturbance() const {
  std::optional<lcl::TRect> box;
  for (int32_t y = 0; y < rows_ * kCell; ++y) {
    for (int32_t x = 0; x < columns_ * kCell; ++x) {
      // Comparing with the same offset in the common cell means the board's own repetition never
      // counts as a difference.
      if (shot_.At(x, y) == CommonCellPixel(x % kCell, y % kCell)) continue;
      if (!box) {
        box = lcl::Rect(x, y, x + 1, y + 1);
      } else {
        box = lcl::Rect(std::min(box->Left, x), std::min(box->Top, y), std::max(box->Right, x + 1),
                        std::max(box->Bottom, y + 1));
      }
    }
  }
  return box;
}

std::optional<lcl::TPoint> TBoardView::CircleCentre() const {
  const std::optional<lcl::TRect> box = Disturbance();
  if (!box) return std::nullopt;
  // Right and Bottom are exclusive, so a box from 241 to 262 gives a centre of 251.
  return lcl::TPoint{(box->Left + box->Right) / 2, (box->Top + box->Bottom) / 2};
}

}  // namespace e2e
