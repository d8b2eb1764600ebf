// Starting a game from the button, by the mouse and by the keyboard.

#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e/game_session.h"

namespace e2e {
namespace {

bool NearColumnOfFirstCircle(lcl::TPoint centre) { return std::abs(centre.X - 251) <= 2; }

using StartTest = GameTest;

// Circle 1 is dealt x 251 and y 10 and falls 5 pixels a tick; the first tick
// comes 100 ms after the start, so the first frames show it high up (y 65
// after a second, y 115 after two on a busy machine).
TEST_F(StartTest, AClickOnTheButtonUncoversTheBoardAndCircle1FallsFromTheTop) {
  Session().ClickStart();
  ASSERT_TRUE(Session().WaitForBoard()) << "the board with its grid never showed";
  const std::optional<lcl::TPoint> circle =
      Session().WaitForCircle([](lcl::TPoint) { return true; }, 5s);
  ASSERT_TRUE(circle) << "no falling circle showed";
  EXPECT_TRUE(NearColumnOfFirstCircle(*circle)) << "circle 1 at x " << circle->X;
  EXPECT_GE(circle->Y, 13);
  EXPECT_LE(circle->Y, 115);
  Session().SaveScreen("started");
}

TEST_F(StartTest, TheLevelBoxShowsTheLevelFromTheFirstTickOn) {
  Session().ClickStart();
  ASSERT_TRUE(Session().WaitForBoard());
  ASSERT_TRUE(Session().WaitForCircle(NearColumnOfFirstCircle, 5s));
  // Tab takes the focus from the button to the level box, which then
  // selects its whole text and so offers it as the PRIMARY selection.
  Session().Keys({"Tab"});
  std::optional<std::string> text;
  TGameSession::WaitUntil(
      [&] {
        text = Session().Display().PrimarySelection(1s);
        return text == "1. level";
      },
      5s);
  EXPECT_EQ(text, "1. level");
}

// The button has the focus when the window opens; Tab goes round the button
// and the level box.
class KeyboardStartTest : public GameTest,
                          public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(KeyboardStartTest, StartsTheGame) {
  Session().Keys(GetParam());
  EXPECT_TRUE(Session().WaitForBoard()) << "the title picture is still there";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardStartTest,
                         ::testing::Values(std::vector<std::string>{"Return"},
                                           std::vector<std::string>{"space"},
                                           std::vector<std::string>{"Tab", "Tab", "Return"}),
                         [](const auto& info) {
                           std::string name;
                           for (const std::string& key : info.param) name += key;
                           return name;
                         });

}  // namespace
}  // namespace e2e
