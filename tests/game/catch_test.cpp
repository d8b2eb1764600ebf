// Presses on the play area: the hit square, the catch, the level change.

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/reference_board.h"
#include "support/sequence.h"

using namespace unit1;

struct Offset {
  int32_t dx, dy;
  bool caught;
  // Named fields for GoogleTest, which would otherwise print the raw bytes,
  // padding and all.
  friend void PrintTo(const Offset& o, std::ostream* os) {
    *os << "{" << o.dx << ", " << o.dy << (o.caught ? ", caught}" : ", missed}");
  }
};

class HitSquare : public Game, public ::testing::WithParamInterface<Offset> {};

TEST_P(HitSquare, ReachesTwentyPixelsOnBothAxes) {
  Start();
  B[1] = 100;  // well inside the play area, so every press reaches it
  const Offset offset = GetParam();
  PressPlayArea(251 + offset.dx, 100 + offset.dy);
  EXPECT_EQ(I, offset.caught ? 1 : 0);
  EXPECT_EQ(B[1], offset.caught ? 0 : 100);
}

INSTANTIATE_TEST_SUITE_P(Offsets, HitSquare,
                         ::testing::Values(Offset{0, 0, true}, Offset{20, 20, true},
                                           Offset{-20, -20, true}, Offset{20, -20, true},
                                           Offset{-20, 20, true}, Offset{21, 0, false},
                                           Offset{-21, 0, false}, Offset{0, 21, false},
                                           Offset{0, -21, false}, Offset{21, 21, false}));

TEST_F(Game, CircleCanBeCaughtBeforeItIsFirstDrawn) {
  Start();  // circle 1 at (251, 10), not drawn until the first tick
  PressPlayArea(251, 10);
  EXPECT_EQ(I, 1);
}

TEST_F(Game, AnyMouseButtonCatches) {
  Start();
  PressPlayArea(251, 10, lcl::mbRight);
  EXPECT_EQ(I, 1);
  PressPlayArea(A[1], B[1], lcl::mbMiddle);
  EXPECT_EQ(I, 2);
}

TEST_F(Game, CatchSendsTheCircleBackToTheTopWithTheNextNumber) {
  Start();
  Tick();
  Catch(1);
  EXPECT_EQ(I, 1);
  EXPECT_EQ(A[1], RandomSequence::Draw(21) + 30);
  EXPECT_EQ(B[1], 0);
  EXPECT_EQ(K, 1);
}

TEST_F(Game, EachCatchTakesTenMillisecondsOffAndRestartsThePeriod) {
  Start();
  const uint32_t expected[] = {100, 90, 80, 70, 60, 50, 40};
  for (int catches = 0; catches < 7; ++catches) {
    EXPECT_EQ(form->Timer1->Interval(), expected[catches]);
    EXPECT_EQ(I, catches);
    ws->Advance(15);
    Catch(1);
    if (catches < 6) {
      EXPECT_EQ(ws->NextTickDue(), ws->Now() + expected[catches + 1]);
    }
  }
  // The seventh sets 30 and 100 in the same press: no tick ever runs at 30.
  EXPECT_EQ(form->Timer1->Interval(), 100u);
  EXPECT_EQ(ws->NextTickDue(), ws->Now() + 100);
}

TEST_F(Game, CatchesFasterThanTheClockHoldTheFall) {
  Start();
  for (int n = 0; n < 5; ++n) {
    ws->Advance(30);
    // No tick yet: circle 1 is where the deal or the last catch put it, and
    // the level box has never been written.
    ASSERT_EQ(B[1], n == 0 ? 10 : 0) << "before catch " << n + 1;
    ASSERT_EQ(form->Edit1->Text(), "") << "before catch " << n + 1;
    Catch(1);
  }
  EXPECT_GT(ws->Now(), 100u);  // longer than the first period
  EXPECT_EQ(B[1], 0);  // no tick came between them
}

TEST_F(Game, CatchRepaintsTheEmptyBoardUntilTheNextTick) {
  const ReferenceBoard empty_board;
  Start();
  Tick();
  ASSERT_FALSE(empty_board.IsShownBy(Board()));  // circle 1 drawn
  Catch(1);
  EXPECT_TRUE(empty_board.IsShownBy(Board()));
  ws->Advance(ws->NextTickDue() - ws->Now() - 1);
  EXPECT_TRUE(empty_board.IsShownBy(Board()));
  Tick();
  EXPECT_FALSE(empty_board.IsShownBy(Board()));
}

TEST_F(Game, OnePressCanChangeTheLevelTwice) {
  Start();
  LEVEL = 8;
  I = 6;
  form->Timer1->SetInterval(40);
  const int32_t dealt_x9 = A[9], dealt_x10 = A[10];
  for (int32_t k = 1; k <= 8; ++k) {
    A[k] = 200;
    B[k] = 200;
  }
  B[9] = B[10] = 300;
  PressPlayArea(200, 200);
  // Circle 1 completes level 8, circles 2 to 8 level 9.
  EXPECT_EQ(LEVEL, 10);
  EXPECT_EQ(I, 0);
  EXPECT_EQ(B[9], 0);
  EXPECT_EQ(B[10], 0);
  EXPECT_EQ(A[9], dealt_x9);
  EXPECT_EQ(A[10], dealt_x10);
  EXPECT_EQ(form->Timer1->Interval(), 100u);
  EXPECT_TRUE(START);
}

TEST_F(Game, TwoCirclesUnderOnePressAreBothCaughtLowerFirst) {
  Start();
  for (int n = 0; n < 7; ++n) Catch(1);
  ASSERT_EQ(LEVEL, 2);
  const int draws = 20 + 7;
  A[1] = 200;
  B[1] = 100;
  A[2] = 210;
  B[2] = 105;
  PressPlayArea(205, 102);
  EXPECT_EQ(I, 2);
  EXPECT_EQ(form->Timer1->Interval(), 80u);
  EXPECT_EQ(A[1], RandomSequence::Draw(draws + 1) + 30);
  EXPECT_EQ(A[2], RandomSequence::Draw(draws + 2) + 30);
  EXPECT_EQ(B[1], 0);
  EXPECT_EQ(B[2], 0);
}

TEST_F(Game, SeventhCatchAddsTheNextCircleAtTheTopWithItsDealtX) {
  Start();
  const int32_t dealt_x2 = A[2];
  for (int n = 0; n < 6; ++n) Catch(1);
  // Put circle 1 where circle 2 will enter: the same press must not catch it.
  A[1] = dealt_x2;
  B[1] = 0;
  B[2] = 300;
  PressPlayArea(dealt_x2, 0);
  EXPECT_EQ(LEVEL, 2);
  EXPECT_EQ(I, 0);
  EXPECT_EQ(A[2], dealt_x2);
  EXPECT_EQ(B[2], 0);
  EXPECT_EQ(form->Timer1->Interval(), 100u);
  EXPECT_TRUE(START);
}

TEST_F(Game, PressesOffThePlayAreaReachNoHandler) {
  Start();
  // The strips that only the title picture covered belong to the window.
  EXPECT_EQ(form->GraphicControlAt(527, 500), nullptr);
  EXPECT_EQ(form->GraphicControlAt(528, 500), nullptr);
  EXPECT_EQ(form->GraphicControlAt(300, 872), nullptr);
  EXPECT_EQ(form->GraphicControlAt(300, 911), nullptr);
  EXPECT_EQ(form->GraphicControlAt(526, 871), form->Image1);
  A[1] = 462;
  B[1] = 567;  // a circle at the corner: a press just off the area misses it
  ws->Click(527, 871);
  ws->Click(526, 872);
  EXPECT_EQ(I, 0);
}

TEST_F(Game, PressesBeforeTheFirstStartChangeNothing) {
  ws->Click(kPlayLeft + 10, kPlayTop + 10);
  EXPECT_EQ(form->GraphicControlAt(kPlayLeft + 10, kPlayTop + 10), form->Image2);
  EXPECT_EQ(I, 0);
  EXPECT_EQ(LEVEL, 0);
  EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(Game, WinPictureIsTheEmptyBoardWithVyhralSi) {
  Start();
  LEVEL = 15;
  I = 6;
  form->Timer1->SetInterval(40);
  Tick();  // circle 1 drawn, for the win to wipe
  Catch(1);
  ASSERT_FALSE(START);
  EXPECT_TRUE(ReferenceBoard().EndText("vyhral si").IsShownBy(Board()));
}
