/*
 * Checks FontHeightToPoints: a negative height, in pixels, becomes -height × 72 / dpi rounded half
 * away from zero (-5 at 144 dpi gives 2.5, so 3), while zero and positive heights stay unchanged.
 */
#include <gtest/gtest.h>

#include "platform/graphics/drawing_tools.h"

namespace {

TEST(FontHeightToPoints, PixelHeightsBecomePointsRoundedHalfAwayFromZero) {
  const struct {
    int32_t height;
    double dpi;
    int32_t points;
  } cases[] = {
      {-20, 96, 15}, {-23, 96, 17}, {-5, 144, 3},  {-1, 96, 1},
      {-13, 72, 13}, {50, 96, 50},  {0, 96, 0},    {-2147483647 - 1, 96, 1610612736},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lcl::FontHeightToPoints(c.height, c.dpi), c.points) << c.height << " at " << c.dpi;
}

}  // namespace
