#pragma once
// Reading the play area off a screenshot. The empty board repeats one 20 by
// 20 cell, a red square with a black-outlined red circle; whatever breaks
// that pattern is a falling circle (or text) drawn over the board.

#include <optional>

#include "e2e/screenshot.h"

namespace e2e {

constexpr int32_t kCell = 20;

class TBoardView {
 public:
  explicit TBoardView(TScreenshot play_area);

  // The cell most cells of the whole grid look like is red with a black
  // outline, and at least nine in ten cells look like it.
  bool ShowsGrid() const;
  // The smallest rectangle holding every pixel of the grid's cells that
  // differs from the common cell; nothing if none does.
  std::optional<lcl::TRect> Disturbance() const;
  // The centre of the disturbance, where a single falling circle is.
  std::optional<lcl::TPoint> CircleCentre() const;

 private:
  uint32_t CommonCellPixel(int32_t x, int32_t y) const;

  TScreenshot shot_;
  int32_t columns_;
  int32_t rows_;
  int32_t common_column_ = 0;  // a cell that shows the common pattern
  int32_t common_row_ = 0;
  int32_t common_count_ = 0;  // how many cells show it
};

}  // namespace e2e
