// FillRect: which pixels it fills.

#include <gtest/gtest.h>

#include <cstdint>

#include "graphics/canvas_fixture.h"
#include "support/pixels.h"

using lcl::TRect;

namespace {

// Right and Bottom are exclusive: {2, 1, 5, 4} fills columns 2 to 4 and rows 1 to 3, a block of
// three by three pixels.
TEST(FillRect, FillsLeftToRightMinusOneAndTopToBottomMinusOne) {
  CanvasOnSurface board(8, 6);
  board.Clear(lcl::clWhite);
  board.canvas.Brush.Color = kGreen;
  board.canvas.FillRect(TRect{2, 1, 5, 4});
  const std::vector<std::string> expected = {
      "........",  //
      "..ooo...",  //
      "..ooo...",  //
      "..ooo...",  //
      "........",  //
      "........",  //
  };
  EXPECT_EQ(Picture(board.surface, TRect{0, 0, 8, 6}), expected);
}

// The loops below take the default board as 463 by 568 pixels, so each expected fill is the given
// rectangle clipped to that size; the INT32_MIN to INT32_MAX case also requires the clipping not
// to overflow.
TEST(FillRect, RectangleReachingPastTheSurfaceFillsTheCoveredPart) {
  const struct {
    TRect rect;
    TRect filled;
  } cases[] = {
      {{-100, -100, 1000, 1000}, {0, 0, 463, 568}},
      {{-5, -5, 3, 2}, {0, 0, 3, 2}},
      {{460, 560, 470, 580}, {460, 560, 463, 568}},
      {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {0, 0, 463, 568}},
  };
  for (const auto& c : cases) {
    // A fresh board for each case, so one case's fill cannot show in the next.
    CanvasOnSurface board;
    board.Clear(lcl::clWhite);
    board.canvas.Brush.Color = kGreen;
    board.canvas.FillRect(c.rect);
    const Snapshot after(board.surface);
    for (int32_t y = 0; y < 568; ++y)
      for (int32_t x = 0; x < 463; ++x)
        ASSERT_EQ(after.At(x, y), c.filled.Contains(x, y) ? kGreen : lcl::clWhite) << x << ", " << y;
  }
}

TEST(FillRect, EmptyInvertedOrClearRectanglesFillNothing) {
  CanvasOnSurface board(40, 40);
  board.Clear(lcl::clWhite);
  board.canvas.Brush.Color = kGreen;
  board.canvas.FillRect(10, 10, 10, 30);  // no width
  board.canvas.FillRect(10, 10, 30, 10);  // no height
  board.canvas.FillRect(30, 30, 10, 10);  // inverted
  board.canvas.FillRect(-20, -20, -1, -1);  // off the surface
  // With a clear brush even a rectangle over the whole board paints nothing.
  board.canvas.Brush.Style = lcl::bsClear;
  board.canvas.FillRect(0, 0, 40, 40);
  EXPECT_EQ(Picture(board.surface, TRect{0, 0, 40, 40}), std::vector<std::string>(40, std::string(40, '.')));
  // No change reported shows that none of the five calls reported an area, not just that nothing
  // was painted.
  EXPECT_TRUE(board.changes.empty());
}

}  // namespace
