// When the clock cannot be started: the handler stops at that step, the
// failure is reported, and the game goes on from the state it left.

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/sequence.h"

using namespace unit1;

class ClockFailure : public Game {
 protected:
  void ExpectReported() {
    ASSERT_EQ(ws->MessageBoxTexts().size(), 1u);
    EXPECT_NE(ws->MessageBoxTexts()[0].find("No timers available"), std::string::npos);
  }
};

TEST_F(ClockFailure, StartStopsWhenTheClockCannotStart) {
  ws->SetTimersUnavailable(true);
  Start();
  ExpectReported();
  EXPECT_TRUE(START);
  EXPECT_FALSE(form->Image2->Visible());
  EXPECT_EQ(LEVEL, 1);
  EXPECT_EQ(A[1], 0);  // the deal did not happen
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_FALSE(form->Timer1->Running());
  EXPECT_FALSE(lcl::Application->Terminated());

  // OK: the program goes on. The clock reads enabled at 100, so a new start
  // changes neither value and deals without starting it; a catch does.
  ws->SetTimersUnavailable(false);
  Start();
  EXPECT_EQ(A[1], 251);
  EXPECT_FALSE(form->Timer1->Running());
  Catch(1);
  EXPECT_TRUE(form->Timer1->Running());
  EXPECT_EQ(form->Timer1->Interval(), 90u);
}

TEST_F(ClockFailure, StartFailingAtTheIntervalLeavesTheCatchCount) {
  Start();
  Catch(1);
  ASSERT_EQ(I, 1);
  ws->SetTimersUnavailable(true);
  Start();  // the clock runs, so only setting 100 restarts it
  ExpectReported();
  EXPECT_EQ(A[1], RandomSequence::Draw(22) + 30);  // the deal was done
  EXPECT_EQ(I, 1);
  EXPECT_EQ(form->Timer1->Interval(), 100u);
  EXPECT_FALSE(form->Timer1->Running());
}

TEST_F(ClockFailure, CatchStopsAtRestartingTheClock) {
  Start();
  ws->SetTimersUnavailable(true);
  PressPlayArea(251, 10);
  ExpectReported();
  EXPECT_EQ(I, 1);
  EXPECT_EQ(form->Timer1->Interval(), 90u);
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_FALSE(form->Timer1->Running());
  EXPECT_EQ(A[1], 251);  // not dealt anew
  EXPECT_EQ(B[1], 10);
  EXPECT_TRUE(START);
  ws->Advance(1000);
  EXPECT_EQ(B[1], 10);  // no tick comes

  // The next catch starts the clock again.
  ws->SetTimersUnavailable(false);
  PressPlayArea(251, 10);
  EXPECT_EQ(I, 2);
  EXPECT_TRUE(form->Timer1->Running());
  EXPECT_EQ(form->Timer1->Interval(), 80u);
}

TEST_F(ClockFailure, LevelChangeStopsAtTheNewInterval) {
  Start();
  for (int n = 0; n < 6; ++n) Catch(1);
  ws->FailTimerStartsAfter(1);  // the catch's restart works, the level's fails
  Catch(1);
  ExpectReported();
  EXPECT_EQ(LEVEL, 2);
  EXPECT_EQ(I, 0);
  EXPECT_EQ(B[2], 0);
  EXPECT_EQ(form->Timer1->Interval(), 100u);
  EXPECT_FALSE(form->Timer1->Running());
}

TEST_F(ClockFailure, CancelEndsTheProgram) {
  ws->AnswerMessageBoxes(lcl::TModalResult::mrCancel);
  ws->SetTimersUnavailable(true);
  Start();
  ExpectReported();
  EXPECT_TRUE(lcl::Application->Terminated());
  EXPECT_TRUE(ws->QuitRequested());
}
