// Whole games: an automated player that wins, and one that waits and loses.

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/pixels.h"

using namespace unit1;

class WholeGame : public Game {
 protected:
  // What holds between any two events while a game runs.
  void ExpectRunningInvariants() {
    ASSERT_GE(LEVEL, 1);
    ASSERT_LE(LEVEL, 15);
    ASSERT_GE(I, 0);
    ASSERT_LE(I, 6);
    ASSERT_TRUE(form->Timer1->Enabled());
    ASSERT_TRUE(form->Timer1->Running());
    ASSERT_EQ(form->Timer1->Interval(), static_cast<uint32_t>(100 - 10 * I));
  }

  // Presses on the lowest circle in play, as a careful player would.
  void CatchLowest() {
    int32_t lowest = 1;
    for (int32_t k = 2; k <= LEVEL; ++k)
      if (B[k] > B[lowest]) lowest = k;
    Catch(lowest);
  }
};

TEST_F(WholeGame, PlayerWinsAfter105Catches) {
  Start();
  auto caught = [] { return I + 7 * (LEVEL - 1); };
  while (START) {
    ExpectRunningInvariants();
    Tick();
    ASSERT_TRUE(START) << "lost at level " << LEVEL;
    const int32_t before = caught();
    CatchLowest();
    if (START) {
      ExpectRunningInvariants();
      ASSERT_GT(caught(), before);
    }
  }
  EXPECT_EQ(caught(), 105);
  EXPECT_EQ(LEVEL, 16);
  EXPECT_EQ(B[16], 0);
  EXPECT_EQ(I, 0);
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 100u);
  EXPECT_EQ(form->Edit1->Text(), "15. level");

  // "vyhral si" in white on the empty board, and it stays.
  const Snapshot won(Board());
  EXPECT_GT(CountWhitish(won, lcl::Rect(85, 250, 463, 340)), 200);
  ws->Advance(5000);
  PressPlayArea(200, 300);
  EXPECT_EQ(Snapshot(Board()), won);
  EXPECT_EQ(LEVEL, 16);
}

TEST_F(WholeGame, WinningPressEndsTheWalk) {
  Start();
  LEVEL = 15;
  I = 6;
  form->Timer1->SetInterval(40);
  A[1] = A[2] = 200;
  B[1] = B[2] = 200;
  PressPlayArea(200, 200);
  EXPECT_EQ(LEVEL, 16);
  EXPECT_FALSE(START);
  EXPECT_EQ(B[2], 200);  // circle 2 lay under the press too, and stays
  EXPECT_EQ(I, 0);
  EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(WholeGame, WaitingLosesAndANewGameStartsAfresh) {
  Start();
  while (START) {
    ExpectRunningInvariants();
    Tick();
  }
  EXPECT_EQ(ws->Now(), 11'100u);
  Start();
  ExpectRunningInvariants();
  EXPECT_EQ(LEVEL, 1);
  for (int32_t k = 1; k <= 20; ++k) EXPECT_EQ(B[k], 10);
  Tick();
  EXPECT_TRUE(START);
}
