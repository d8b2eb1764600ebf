// The end of a game and the end of the program.

#include <gtest/gtest.h>

#include <thread>

#include "e2e/game_session.h"

namespace e2e {
namespace {

// Where "prehral si" and "vyhral si" are written, in play-area pixels.
constexpr lcl::TRect kEndTextArea{85, 250, 400, 320};

using EndTest = GameTest;

// Circle 1 reaches the loss line on the 111th tick: 11.1 s at 100 ms a tick.
TEST_F(EndTest, AGameWithoutPressesIsLostAfterAbout11SecondsAndThenStaysStill) {
  Session().ClickStart();
  const auto started = Clock::now();
  ASSERT_TRUE(Session().WaitForBoard());
  ASSERT_TRUE(TGameSession::WaitUntil(
      [this] { return Session().PlayArea().Count(kEndTextArea, kWhite) > 100; }, 60s))
      << "no white text came";
  EXPECT_GE(Clock::now() - started, 10500ms);
  const TScreenshot first = Session().Client();
  Session().SaveScreen("loss");
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(Session().Client(), first) << "something moves after the loss";
  EXPECT_EQ(Session().Close(), 0) << "after the end of the game";
}

class CloseTest : public GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CloseTest, EndsTheProgramAtOnceWithStatus0) {
  const bool during_a_game = GetParam();
  if (during_a_game) {
    Session().ClickStart();
    ASSERT_TRUE(Session().WaitForBoard());
  }
  const auto asked = Clock::now();
  EXPECT_EQ(Session().Close(10s), 0) << Session().Output();
  EXPECT_LT(Clock::now() - asked, 3s);
}

INSTANTIATE_TEST_SUITE_P(When, CloseTest, ::testing::Values(false, true), [](const auto& info) {
  return info.param ? std::string("DuringAGame") : std::string("BeforeTheFirstStart");
});

}  // namespace
}  // namespace e2e
