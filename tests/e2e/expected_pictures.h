#pragma once
// What the game should show, read from its own resource files.

#include <vector>

#include "e2e/screenshot.h"
#include "e2e/x_display.h"
#include "platform/graphics/surface.h"

namespace e2e {

// The top-left part of a drawing surface, as a screen of true colour shows it.
TScreenshot ShotOf(const lcl::TSurface& surface, int32_t width, int32_t height);
// The top-left part of the title picture that the window shows, decoded.
TScreenshot TitlePictureCorner(int32_t width, int32_t height);
// The images of the application icon of that size, from its ICO file.
TWindowIcon ApplicationIconImage(int32_t size);

// How many pixels differ by more than `tolerance` in some channel.
int32_t CountDifferences(const TScreenshot& a, const TScreenshot& b, int tolerance);
// All pixels of the shot have one colour.
bool IsPlain(const TScreenshot& shot);

}  // namespace e2e
