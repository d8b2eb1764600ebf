// The clock tick: the level text, the fall, the drawing and the loss.

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/pixels.h"
#include "support/reference_board.h"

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

TEST_F(Game, LossPictureIsTheLastBoardWithPrehralSiOverIt) {
  Start();
  LEVEL = 3;
  B[2] = 560;  // lost on the first tick, at 565
  Tick();
  ASSERT_FALSE(START);
  ReferenceBoard expected;
  for (int32_t k = 1; k <= 3; ++k) expected.Circle(A[k], B[k]);
  expected.EndText("prehral si");
  EXPECT_TRUE(expected.IsShownBy(Board()));
}

struct LossLine {
  int32_t centre_after_the_fall;
  bool lost;
  friend void PrintTo(const LossLine& c, std::ostream* os) {
    *os << "{" << c.centre_after_the_fall << (c.lost ? ", lost}" : ", survives}");
  }
};

class LossLineTest : public Game, public ::testing::WithParamInterface<LossLine> {};

// The line lies at the surface's height less 5, 568 - 5; reaching it loses.
TEST_P(LossLineTest, CentreAtTheLineLosesAndOneAboveItDoesNot) {
  Start();
  B[1] = GetParam().centre_after_the_fall - 5;
  Tick();
  ASSERT_EQ(B[1], GetParam().centre_after_the_fall);
  EXPECT_EQ(START, !GetParam().lost);
  EXPECT_EQ(form->Timer1->Enabled(), !GetParam().lost);
}

INSTANTIATE_TEST_SUITE_P(Centres, LossLineTest,
                         ::testing::Values(LossLine{562, false}, LossLine{563, true}, LossLine{564, true}));

TEST_F(Game, OverlappingCirclesShowTheHigherNumberOnTop) {
  Start();
  LEVEL = 2;
  A[1] = 200;
  B[1] = 95;
  A[2] = 210;
  B[2] = 100;
  Tick();
  EXPECT_TRUE(ReferenceBoard().Circle(200, 100).Circle(210, 105).IsShownBy(Board()));
  const Snapshot board(Board());
  // Circle 2's outline is whole; circle 1's outline within it is hidden.
  const auto lone = [](int32_t x, int32_t y) {
    CanvasOnSurface area;
    area.Clear(kGreen);
    area.canvas.Brush.Color = clRed;
    area.canvas.Ellipse(x - 10, y - 10, x + 10, y + 10);
    return Snapshot(area.surface);
  };
  const Snapshot first = lone(200, 100), second = lone(210, 105);
  int whole = 0, hidden = 0;
  for (int32_t y = 90; y < 115; ++y)
    for (int32_t x = 190; x < 220; ++x) {
      if (second.At(x, y) == clBlack) {
        ++whole;
        EXPECT_EQ(board.At(x, y), clBlack) << x << "," << y;
      } else if (first.At(x, y) == clBlack && second.At(x, y) == clRed) {
        ++hidden;
        EXPECT_EQ(board.At(x, y), clRed) << x << "," << y;
      }
    }
  EXPECT_GT(whole, 40);
  EXPECT_GT(hidden, 10);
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
