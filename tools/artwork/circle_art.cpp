/*
 * Paints a falling ball with cairo. DrawTrail fills a tapering shape from the centre upward with a
 * gradient that fades out, and DrawBall fills a circle flat or shaded and then outlines it in
 * black. DrawFallingBall paints the trail first so that the ball covers its base.
 */
#include "circle_art.h"

#include <numbers>

namespace artwork {

void DrawTrail(cairo_t* cr, const Ball& ball, double opacity) {
  // A length of zero or less draws nothing.
  if (ball.trail_length <= 0) return;
  double top = ball.y - ball.trail_length;
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, ball.y, 0, top);
  cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.30, 0.22, opacity);
  cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.30, 0.22, 0);
  // A trapezoid, as wide as the ball at its centre line and a quarter radius on each side at the
  // top.
  cairo_move_to(cr, ball.x - ball.radius, ball.y);
  cairo_line_to(cr, ball.x - ball.radius * 0.25, top);
  cairo_line_to(cr, ball.x + ball.radius * 0.25, top);
  cairo_line_to(cr, ball.x + ball.radius, ball.y);
  cairo_close_path(cr);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

namespace {

void SetBallFill(cairo_t* cr, const Ball& ball) {
  if (!ball.shaded) {
    cairo_set_source_rgb(cr, 1, 0, 0);
    return;
  }
  double r = ball.radius;
  cairo_pattern_t* shade =
      cairo_pattern_create_radial(ball.x - r * 0.35, ball.y - r * 0.4, r * 0.05, ball.x, ball.y, r);
  cairo_pattern_add_color_stop_rgb(shade, 0, 1, 0.62, 0.55);
  cairo_pattern_add_color_stop_rgb(shade, 0.35, 1, 0.08, 0.04);
  cairo_pattern_add_color_stop_rgb(shade, 1, 0.68, 0, 0);
  cairo_set_source(cr, shade);
  // Destroying it here is fine because cairo_set_source keeps its own reference.
  cairo_pattern_destroy(shade);
}

}  // namespace

void DrawBall(cairo_t* cr, const Ball& ball) {
  cairo_new_sub_path(cr);
  // The path is shrunk by half the outline so the centred stroke ends at the radius: radius 10 and
  // outline 1 put the path at 9.5.
  cairo_arc(cr, ball.x, ball.y, ball.radius - ball.outline / 2, 0, 2 * std::numbers::pi);
  SetBallFill(cr, ball);
  // Preserving the path lets the outline stroke the same circle.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, ball.outline);
  cairo_stroke(cr);
}

void DrawFallingBall(cairo_t* cr, const Ball& ball, double trail_opacity) {
  DrawTrail(cr, ball, trail_opacity);
  DrawBall(cr, ball);
}

}  // namespace artwork
