/*
 * For example, height -16 at 96 dpi gives 16 * 72 / 96 = 12 points. A non-positive, NaN or
 * infinite resolution gives 0, and huge results are capped at the int32 maximum.
 */
#include "platform/graphics/drawing_tools.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lcl {

int32_t FontHeightToPoints(int32_t height, double dots_per_inch) {
  if (height >= 0) return height;
  if (!(dots_per_inch > 0) || !std::isfinite(dots_per_inch)) return 0;
  const double pixels = -static_cast<double>(height);
  const double points = std::round(pixels * 72.0 / dots_per_inch);  // half away from zero
  constexpr double kLargest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::min(points, kLargest));
}

}  // namespace lcl
