#pragma once
// One line of text drawn on a surface with Pango: the glyphs alone, in the
// font's typeface, style, size and colour.

#include <cstdint>
#include <string>

#include "platform/graphics/drawing_tools.h"
#include "platform/graphics/rect.h"
#include "platform/graphics/surface.h"

namespace lcl {

// The em size in pixels that a font gives at the screen's resolution:
// height 0 is the default 10 points, a positive height points, a negative
// one pixels.
double FontPixelSize(const TFont& font);

// Draws text (UTF-8; damaged bytes show as replacement characters) with the
// top-left corner of its line at (x, y) and returns the rectangle that its
// glyphs may cover, in surface coordinates and not yet cut to the surface.
TRect PaintText(TSurface& surface, const TFont& font, int32_t x, int32_t y, const std::string& text);

}  // namespace lcl
