// The empty board that every picture starts from.

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/pixels.h"

using namespace unit1;
using lcl::clBlack;
using lcl::clRed;

// The board is cut into 20-pixel cells; the loops go one cell further each way, and cells that
// would end past the edge are skipped.
TEST_F(Game, BoardHasA23By28GridOfOutlinedRedCircles) {
  const Snapshot board(Board());
  ASSERT_EQ(board.width, 463);
  ASSERT_EQ(board.height, 568);
  int circles = 0;
  for (int32_t column = 1; column <= 24; ++column)
    for (int32_t row = 1; row <= 29; ++row) {
      const int32_t left = 20 * column - 20, top = 20 * row - 20;
      // Column 24 starts at 460 and would end at 479, beyond the last index 462; row 29 starts at
      // 560 and would end at 579, beyond 567, so 23 by 28 cells remain.
      if (left + 19 >= board.width || top + 19 >= board.height) continue;
      // Each circle touches the four sides of its cell and is red inside;
      // the corners of the cell are the board's red.
      const bool drawn = board.At(left, top + 10) == clBlack && board.At(left + 19, top + 10) == clBlack &&
                         board.At(left + 10, top) == clBlack && board.At(left + 10, top + 19) == clBlack;
      EXPECT_EQ(board.At(left + 10, top + 10), clRed);
      // The cell's corner lies outside the circle, on the board's red.
      EXPECT_EQ(board.At(left, top), clRed);
      if (drawn) ++circles;
    }
  // 23 × 28 = 644 circles, each with all four points where it meets its cell's sides black.
  EXPECT_EQ(circles, 23 * 28);
}

TEST_F(Game, BoardStripsAtTheRightAndBottomArePlainRed) {
  const Snapshot board(Board());
  // Columns 460 to 462 lie right of the last cell, which ends at 459.
  for (int32_t y = 0; y < 568; ++y)
    for (int32_t x = 460; x <= 462; ++x) ASSERT_EQ(board.At(x, y), clRed) << x << "," << y;
  for (int32_t y = 560; y <= 567; ++y)
    for (int32_t x = 0; x < 463; ++x) ASSERT_EQ(board.At(x, y), clRed) << x << "," << y;
  // The last circle's cell ends at 460, 560.
  EXPECT_EQ(board.At(459, 550), clBlack);
  // (450, 559) is where the last circle meets the bottom side of its cell.
  EXPECT_EQ(board.At(450, 559), clBlack);
}

TEST_F(Game, ResetWipesCirclesAndTextsAndKeepsTheGameState) {
  const Snapshot empty_board(Board());
  Start();
  Tick();
  Catch(1);
  for (int n = 0; n < 3; ++n) Tick();
  // Text written straight onto the canvas, as a win writes it, for reset to wipe.
  form->Image1->Canvas().TextOut(85, 250, "vyhral si");
  ASSERT_NE(Snapshot(Board()), empty_board);

  const auto a = A, b = B;
  const int32_t level = LEVEL, i = I, k = K;
  const std::string r = R;
  const bool start = START;
  form->reset();
  EXPECT_EQ(Snapshot(Board()), empty_board);
  // A second reset on an already empty board gives the same picture.
  form->reset();
  EXPECT_EQ(Snapshot(Board()), empty_board);
  EXPECT_EQ(LEVEL, level);
  EXPECT_EQ(I, i);
  EXPECT_EQ(K, k);
  EXPECT_EQ(R, r);
  EXPECT_EQ(START, start);
  for (int32_t n = 1; n <= 20; ++n) {
    EXPECT_EQ(A[n], a[n]);
    EXPECT_EQ(B[n], b[n]);
  }
}

TEST_F(Game, FormCreatePaintsTheBoardUnderTheTitleAndEmptiesTheLevelBox) {
  EXPECT_TRUE(form->Image1->HasCanvas());
  EXPECT_EQ(form->Image1->Canvas().Width(), 463);
  EXPECT_EQ(form->Image1->Canvas().Height(), 568);
  EXPECT_EQ(form->Edit1->Text(), "");
  EXPECT_EQ(R, "");
  EXPECT_TRUE(form->Image2->Visible());
  // What the window shows over the play area is the title picture.
  const Snapshot screen(ws->Screen());
  const Snapshot title(form->Image2->Picture().Graphic()->Surface());
  // Samples every 37th row and every 31st column rather than every pixel.
  for (int32_t y = 0; y < 608; y += 37)
    for (int32_t x = 0; x < 465; x += 31)
      EXPECT_EQ(screen.At(kPlayLeft + x, kPlayTop + y), title.At(x, y)) << x << "," << y;
}
