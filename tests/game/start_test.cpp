// The start button: the deal, the clock it leaves running, what it hides.

#include <gtest/gtest.h>

#include <array>

#include "support/game_fixture.h"
#include "support/pixels.h"

using namespace unit1;

namespace {
constexpr std::array<int32_t, 20> kFirstDeal = {251, 268, 318, 370, 272, 375, 249, 371, 200, 281,
                                                290, 184, 206, 149, 389, 52,  418, 139, 184, 222};
}

TEST_F(Game, FirstStartDealsTheRunsFirstTwentyNumbers) {
  Start();
  for (int32_t k = 1; k <= 20; ++k) {
    EXPECT_EQ(A[k], kFirstDeal[k - 1]) << "circle " << k;
    EXPECT_EQ(B[k], 10) << "circle " << k;
  }
  EXPECT_EQ(K, 20);
  EXPECT_EQ(LEVEL, 1);
  EXPECT_EQ(I, 0);
  EXPECT_TRUE(START);
}

TEST_F(Game, SecondStartWithoutCatchesContinuesTheSequence) {
  Start();
  Tick();  // ticks take no numbers
  Start();
  EXPECT_EQ(A[1], 349);
  EXPECT_EQ(A[2], 357);
  EXPECT_EQ(A[3], 243);
}

TEST_F(Game, StartHidesTheTitlePictureForGoodAndShowsTheEmptyBoard) {
  const Snapshot empty_board(Board());
  EXPECT_EQ(form->GraphicControlAt(kPlayLeft + 100, kPlayTop + 100), form->Image2);
  Start();
  EXPECT_FALSE(form->Image2->Visible());
  EXPECT_EQ(form->GraphicControlAt(kPlayLeft + 100, kPlayTop + 100), form->Image1);
  EXPECT_EQ(Snapshot(Board()), empty_board);  // no circle until the first tick
  for (int n = 0; n < 3; ++n) {
    Tick();
    Start();
  }
  EXPECT_FALSE(form->Image2->Visible());
}

TEST_F(Game, LevelBoxKeepsItsTextUntilTheFirstTick) {
  EXPECT_EQ(form->Edit1->Text(), "");
  Start();
  EXPECT_EQ(form->Edit1->Text(), "");
  Tick();
  EXPECT_EQ(form->Edit1->Text(), "1. level");

  // A restart at level 7 keeps "7. level" up to the new game's first tick.
  LEVEL = 7;
  Tick();
  EXPECT_EQ(form->Edit1->Text(), "7. level");
  Start();
  EXPECT_EQ(LEVEL, 1);
  EXPECT_EQ(form->Edit1->Text(), "7. level");
  Tick();
  EXPECT_EQ(form->Edit1->Text(), "1. level");
}

// When the first tick of a new game comes, from each condition of the clock.
TEST_F(Game, FirstTickBeforeTheFirstStartComesAfterAFullPeriod) {
  EXPECT_EQ(ws->RunningTimers(), 0u);
  ws->Advance(5000);
  EXPECT_EQ(form->Edit1->Text(), "");  // no tick before the first start
  Start();
  EXPECT_EQ(ws->NextTickDue(), ws->Now() + 100);
}

TEST_F(Game, RestartOfARunningClockAt100KeepsItsPeriod) {
  Start();
  const uint64_t due = ws->NextTickDue();
  ws->Advance(30);
  Start();
  EXPECT_EQ(ws->NextTickDue(), due);
  EXPECT_EQ(form->Timer1->Interval(), 100u);
}

TEST_F(Game, RestartAfterACatchRestartsTheClockAt100) {
  Start();
  Catch(1);
  ASSERT_EQ(form->Timer1->Interval(), 90u);
  ws->Advance(10);
  Start();
  EXPECT_EQ(form->Timer1->Interval(), 100u);
  EXPECT_EQ(ws->NextTickDue(), ws->Now() + 100);
  EXPECT_EQ(I, 0);
}

TEST_F(Game, RestartAfterALossWithCatchesTicksFirstAfter100) {
  Start();
  Catch(1);
  while (START) Tick();
  ASSERT_EQ(form->Timer1->Interval(), 90u);
  ASSERT_FALSE(form->Timer1->Running());
  Start();
  EXPECT_EQ(form->Timer1->Interval(), 100u);
  EXPECT_EQ(ws->NextTickDue(), ws->Now() + 100);
  EXPECT_EQ(ws->RunningTimers(), 1u);
}
