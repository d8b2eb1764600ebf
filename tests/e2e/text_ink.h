#pragma once
// The ink of a line of text: where it lies and how much of it there is, on
// the screen and as Pango lays the text out in a given font.

#include <string>

#include "e2e/screenshot.h"

namespace e2e {

struct TInk {
  lcl::TRect Box;  // the smallest rectangle holding every inked pixel; empty if none
  // The sum over all pixels of how far each is darkened from the background
  // towards black: a pixel's coverage by a black text.
  double Weight = 0;
};

// The ink of dark text on a shot whose most common colour is its
// background. A pixel counts into the box when it is darkened a quarter of
// the way to black or more.
TInk InkOf(const TScreenshot& shot);

// The text as Pango lays it out in the font (a Pango description such as
// "Sans Bold 15") at 96 dots per inch, black on white.
TScreenshot PangoText(const std::string& text, const std::string& font);

}  // namespace e2e
