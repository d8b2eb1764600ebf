#pragma once
// The title picture: a dark sky over the red board, circles falling with
// their trails, the game's name and a hint to press the start button.
// Composed so that its top-left 465 by 608 pixels, the part the window
// shows, stand on their own.

#include <cairo.h>

namespace artwork {

inline constexpr int kTitleWidth = 960;
inline constexpr int kTitleHeight = 709;
inline constexpr int kShownWidth = 465;
inline constexpr int kShownHeight = 608;

void DrawTitle(cairo_t* cr);

}  // namespace artwork
