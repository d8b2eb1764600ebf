// The clock tick: the level text, the fall, the drawing and the loss.

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/pixels.h"

using namespace unit1;
using lcl::clBlack;
using lcl::clRed;

TEST_F(Game, FirstTickDrawsCircleOneCentredAt251And15) {
  Start();
  const Snapshot empty_board(Board());
  Tick();
  EXPECT_EQ(B[1], 15);
  const Snapshot board(Board());
  // Only the circle's 20 by 20 box, columns 241 to 260 and rows 5 to 24, changed.
  const lcl::TRect changed = DifferenceBounds(empty_board, board);
  EXPECT_GE(changed.Left, 241);
  EXPECT_LE(changed.Right, 261);
  EXPECT_GE(changed.Top, 5);
  EXPECT_LE(changed.Bottom, 25);
  EXPECT_GT(changed.Width(), 0);
  // Its outline reaches the four sides of the box; it is red inside, over
  // the grid's outlines.
  EXPECT_EQ(board.At(241, 15), clBlack);
  EXPECT_EQ(board.At(260, 15), clBlack);
  EXPECT_EQ(board.At(251, 5), clBlack);
  EXPECT_EQ(board.At(251, 24), clBlack);
  for (int32_t y = 5; y <= 24; ++y)
    for (int32_t x = 241; x <= 260; ++x) {
      const double dx = x - 250.5, dy = y - 14.5;
      if (dx * dx + dy * dy > 7.5 * 7.5) continue;
      EXPECT_EQ(board.At(x, y), clRed) << x << "," << y;
    }
}

TEST_F(Game, EveryTickMovesOnlyTheCirclesInPlayFiveDown) {
  Start();
  LEVEL = 3;
  for (int n = 1; n <= 4; ++n) {
    Tick();
    EXPECT_EQ(B[1], 10 + 5 * n);
    EXPECT_EQ(B[3], 10 + 5 * n);
    EXPECT_EQ(B[4], 10);  // above the level: stays
    EXPECT_EQ(K, 3);
  }
  EXPECT_EQ(A[1], 251);
}

TEST_F(Game, DealtCircleSurvives110TicksAndIsLostOnThe111th) {
  Start();
  for (int n = 1; n <= 110; ++n) Tick();
  EXPECT_EQ(B[1], 560);
  EXPECT_TRUE(START);
  const Snapshot before_loss(Board());
  Tick();
  EXPECT_EQ(B[1], 565);
  EXPECT_FALSE(START);
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(ws->RunningTimers(), 0u);
  EXPECT_EQ(form->Edit1->Text(), "1. level");
  EXPECT_EQ(ws->Now(), 111u * 100u);

  // The lost circle is drawn at 565, cut by the bottom edge, and
  // "prehral si" stands in white over the board.
  const Snapshot lost(Board());
  EXPECT_EQ(lost.At(251, 555), clBlack);
  EXPECT_EQ(lost.At(251, 565), clRed);
  EXPECT_GT(CountWhitish(lost, lcl::Rect(85, 250, 463, 340)), 200);
  EXPECT_EQ(CountWhitish(lost, lcl::Rect(0, 0, 463, 250)), 0);
  EXPECT_EQ(form->Image1->Canvas().Font.Color, lcl::clWhite);
  EXPECT_EQ(form->Image1->Canvas().Font.Height, 50);
  EXPECT_NE(lost, before_loss);
}

TEST_F(Game, AfterALossNothingMovesAndPressesChangeNothing) {
  Start();
  while (START) Tick();
  const Snapshot lost(Board());
  const int repaints = ws->RepaintCount();
  ws->Advance(10'000);
  PressPlayArea(A[1], B[1]);
  EXPECT_EQ(Snapshot(Board()), lost);
  EXPECT_EQ(ws->RepaintCount(), repaints);
  EXPECT_EQ(I, 0);
  EXPECT_EQ(B[1], 565);
}

TEST_F(Game, ReenteredCircleIsLostOnThe113thTick) {
  Start();
  Catch(1);  // back at the top, y 0
  ASSERT_EQ(B[1], 0);
  for (int n = 1; n <= 112; ++n) Tick();
  EXPECT_EQ(B[1], 560);
  EXPECT_TRUE(START);
  Tick();
  EXPECT_FALSE(START);
  EXPECT_EQ(form->Timer1->Interval(), 90u);  // a loss leaves the interval
}

TEST_F(Game, SeveralCirclesOnTheLineLoseOnceWithOneText) {
  Start();
  LEVEL = 2;
  B[2] = B[1];
  while (START) Tick();
  EXPECT_EQ(B[1], 565);
  EXPECT_EQ(B[2], 565);
  EXPECT_EQ(K, 2);
  EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(Game, TypedTextIsReplacedAtTheNextTick) {
  int changes = 0;
  const lcl::TNotifyEvent bound = form->Edit1->OnChange;
  form->Edit1->OnChange = [&](lcl::TObject* sender) {
    ++changes;
    bound(sender);
  };
  Start();
  Tick();
  ASSERT_EQ(changes, 1);
  Tick();  // the same text again: no change to report
  EXPECT_EQ(changes, 1);
  ws->Type(*form->Edit1, "ab");
  EXPECT_EQ(form->Edit1->Text(), "1. levelab");
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(START);  // typing changes nothing of the game
  Tick();
  EXPECT_EQ(form->Edit1->Text(), "1. level");
  EXPECT_EQ(changes, 4);
}

TEST_F(Game, OneRepaintForEachTick) {
  Start();
  const int repaints = ws->RepaintCount();
  for (int n = 0; n < 5; ++n) Tick();
  EXPECT_EQ(ws->RepaintCount(), repaints + 5);
}
