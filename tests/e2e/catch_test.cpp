// Catching a falling circle with a press on the play area.

#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e/game_session.h"
#include "platform/rtl/random.h"

namespace e2e {
namespace {

// The start deals 20 x centres; a catch takes the run's 21st random number.
int32_t XCentreAfterFirstCatch() {
  lcl::SetRandSeed(0);
  for (int dealt = 0; dealt < 20; ++dealt) lcl::Random(403);
  return lcl::Random(403) + 30;
}

// Any mouse button catches: X buttons 1, 2 and 3 are left, middle and right.
class CatchTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(CatchTest, APressOnCircle1SendsItBackToTheTopAtANewColumn) {
  const int32_t new_x = XCentreAfterFirstCatch();
  ASSERT_GT(std::abs(new_x - 251), 40) << "the test needs the new column away from the old";
  Session().ClickStart();
  ASSERT_TRUE(Session().WaitForBoard());
  const std::optional<lcl::TPoint> circle =
      Session().WaitForCircle([](lcl::TPoint c) { return std::abs(c.X - 251) <= 2; }, 5s);
  ASSERT_TRUE(circle);
  // The circle falls on while the press is on its way; the hit square
  // reaches 20 pixels, four ticks, below and above the centre.
  Session().ClickPlayArea({circle->X, circle->Y + 10}, GetParam());
  const std::optional<lcl::TPoint> caught =
      Session().WaitForCircle([](lcl::TPoint c) { return std::abs(c.X - 251) > 20; }, 5s);
  ASSERT_TRUE(caught) << "circle 1 is still in its first column";
  EXPECT_LE(std::abs(caught->X - new_x), 2) << "at x " << caught->X;
  EXPECT_LE(caught->Y, 30) << "not near the top";
}

INSTANTIATE_TEST_SUITE_P(Buttons, CatchTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Button" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
