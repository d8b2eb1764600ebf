#pragma once
// The screen's vertical resolution, by which font sizes in points become
// pixels. 96 dots per inch until a widget set reports the real screen's.

namespace lcl {

double ScreenResolution();
void SetScreenResolution(double dots_per_inch);

}  // namespace lcl
