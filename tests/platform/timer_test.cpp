// The clock's rules on the virtual clock of the headless widget set.

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "support/headless_program.h"
#include "support/test_form.h"

class Clock : public HeadlessPlatform {
 protected:
  void SetUp() override {
    HeadlessPlatform::SetUp();
    form = CreateTestForm();
    timer = form->Timer1;
  }
  // Counts the ticks by the number of Timer1Timer entries in the form's call log.
  int Ticks() const {
    return static_cast<int>(std::count(form->calls.begin(), form->calls.end(), "Timer1Timer"));
  }

  TTestForm* form = nullptr;
  lcl::TTimer* timer = nullptr;
};

TEST_F(Clock, StoredDisabledClockDoesNotTick) {
  // The layout stores the clock disabled, so time alone never ticks it.
  ws->Advance(1000);
  EXPECT_EQ(Ticks(), 0);
}

TEST_F(Clock, EnablingStartsAFullPeriodOfTheStoredInterval) {
  ws->Advance(35);
  timer->SetEnabled(true);
  // The period counts from the moment of enabling: enabled at 35 ms, it ticks at 135 ms, not at
  // 100, and 300 ms later three more ticks have run.
  ws->Advance(99);
  EXPECT_EQ(Ticks(), 0);
  ws->Advance(1);
  EXPECT_EQ(Ticks(), 1);
  ws->Advance(300);
  EXPECT_EQ(Ticks(), 4);
}

TEST_F(Clock, SettingTheSameIntervalLeavesThePeriodRunning) {
  timer->SetEnabled(true);
  ws->Advance(60);
  // Setting the same interval and Enabled again does not restart the period, so the tick still
  // comes 100 ms after the first enabling.
  timer->SetInterval(100);
  timer->SetEnabled(true);
  ws->Advance(40);
  EXPECT_EQ(Ticks(), 1);
}

TEST_F(Clock, NewIntervalRestartsThePeriodAtItsLength) {
  timer->SetEnabled(true);
  ws->Advance(60);
  // A new interval restarts the period at 60 ms, so the first tick comes at 150 ms instead of 100,
  // and the next one 90 ms after that.
  timer->SetInterval(90);
  ws->Advance(89);
  EXPECT_EQ(Ticks(), 0);
  ws->Advance(1);
  EXPECT_EQ(Ticks(), 1);
  EXPECT_EQ(ws->NextTickDue(), ws->Now() + 90);
}

TEST_F(Clock, IntervalOnADisabledClockStartsNothing) {
  // The interval is stored while the clock is disabled and takes effect when it is enabled.
  timer->SetInterval(50);
  ws->Advance(500);
  EXPECT_EQ(Ticks(), 0);
  timer->SetEnabled(true);
  EXPECT_EQ(ws->NextTickDue(), ws->Now() + 50);
}

TEST_F(Clock, DisablingInsideItsOwnTickStopsIt) {
  form->on_tick = [&] { timer->SetEnabled(false); };
  timer->SetEnabled(true);
  ws->Advance(1000);
  EXPECT_EQ(Ticks(), 1);
  EXPECT_EQ(ws->RunningTimers(), 0u);
}

// Running needs a nonzero interval and a handler as well as Enabled.
TEST_F(Clock, ZeroIntervalOrNoHandlerRunsNoPeriod) {
  timer->SetInterval(0);
  timer->SetEnabled(true);
  EXPECT_FALSE(timer->Running());
  timer->SetInterval(10);
  EXPECT_TRUE(timer->Running());
  timer->SetOnTimer(nullptr);
  EXPECT_FALSE(timer->Running());
}

TEST_F(Clock, FailedStartKeepsTheValueAndRunsNoPeriod) {
  ws->SetTimersUnavailable(true);
  // When no timers are available, enabling throws EOutOfResources; Enabled still becomes true but
  // no period runs until a later change succeeds.
  try {
    timer->SetEnabled(true);
    FAIL() << "no failure";
  } catch (const lcl::EOutOfResources& failure) {
    EXPECT_STREQ(failure.what(), "No timers available");
  }
  EXPECT_TRUE(timer->Enabled());
  EXPECT_FALSE(timer->Running());
  ws->Advance(1000);
  EXPECT_EQ(Ticks(), 0);
  // A later change starts it.
  ws->SetTimersUnavailable(false);
  timer->SetInterval(40);
  EXPECT_TRUE(timer->Running());
}

TEST_F(Clock, TickThatFailsIsReportedAndTheClockGoesOn) {
  form->on_tick = [] { throw lcl::Exception("tick failed"); };
  timer->SetEnabled(true);
  // Each failing tick is reported in its own box and the clock keeps going, so 200 ms gives two
  // ticks and two messages.
  ws->Advance(200);
  EXPECT_EQ(Ticks(), 2);
  ASSERT_EQ(ws->MessageBoxTexts().size(), 2u);
  EXPECT_NE(ws->MessageBoxTexts()[0].find("tick failed"), std::string::npos);
}
