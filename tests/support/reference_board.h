#pragma once
// Pictures of the play area painted on a canvas of their own, step by step
// as the game should paint them, for comparing with what the game drew.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "graphics/canvas_fixture.h"
#include "support/pixels.h"

class ReferenceBoard {
 public:
  // Starts as the empty board: red, with a grid of outlined circles 20
  // pixels to a cell, as many whole cells as fit.
  ReferenceBoard() {
    area_.canvas.Brush.Color = lcl::clRed;
    area_.canvas.FillRect(0, 0, 463, 568);
    for (int32_t left = 0; left + 20 <= 463; left += 20)
      for (int32_t top = 0; top + 20 <= 568; top += 20) area_.canvas.Ellipse(left, top, left + 20, top + 20);
  }
  // A falling circle, 20 pixels across, centred on (x, y).
  ReferenceBoard& Circle(int32_t x, int32_t y) {
    area_.canvas.Ellipse(x - 10, y - 10, x + 10, y + 10);
    return *this;
  }
  // An end-of-game text: white, height 50, its top left at (85, 250), in
  // the family given (the desktop's when empty).
  ReferenceBoard& EndText(const std::string& text, const std::string& family = "") {
    area_.canvas.Font.Color = lcl::clWhite;
    area_.canvas.Font.Height = 50;
    area_.canvas.Font.Name = family;
    area_.canvas.TextOut(85, 250, text);
    return *this;
  }
  const lcl::TSurface& Surface() const { return area_.surface; }
  // Whether the game's board is this picture, pixel for pixel.
  ::testing::AssertionResult IsShownBy(const lcl::TSurface& board) const {
    const Snapshot expected(area_.surface), actual(board);
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the board differs in " << ::testing::PrintToString(DifferenceBounds(actual, expected));
  }

 private:
  CanvasOnSurface area_;
};
