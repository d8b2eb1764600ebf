/*
 * Holds the one resolution all callers share. SetScreenResolution ignores zero, negative and NaN
 * values.
 */
#include "platform/graphics/screen_resolution.h"

namespace lcl {
namespace {
double dots_per_inch = 96.0;
}

double ScreenResolution() { return dots_per_inch; }
void SetScreenResolution(double value) {
  if (value > 0) dots_per_inch = value;
}

}  // namespace lcl
