#pragma once
// The falling circle in the artwork: a red ball with a black outline, as in
// the game, optionally shaded and with a motion trail above it.

#include <cairo.h>

namespace artwork {

struct Ball {
  double x = 0;  // centre
  double y = 0;
  double radius = 10;
  double outline = 1;       // width of the black outline
  double trail_length = 0;  // 0 for none; the trail points up, it falls down
  bool shaded = true;       // a highlight at the top left, or flat red
};

void DrawTrail(cairo_t* cr, const Ball& ball, double opacity);
void DrawBall(cairo_t* cr, const Ball& ball);
// The trail, then the ball over it.
void DrawFallingBall(cairo_t* cr, const Ball& ball, double trail_opacity = 0.6);

}  // namespace artwork
