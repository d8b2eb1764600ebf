/*
 * Paints the title picture in layers. DrawTitle calls one helper per layer, and each layer paints
 * over those before it, so the call order decides what covers what. The helpers share only the
 * cairo context and the size constants, and only DrawGround restores the state it changes.
 * ShowText just adds the text's outline to the path, and each caller strokes or fills it.
 */
#include "title_art.h"

#include <pango/pangocairo.h>

#include <numbers>

#include "circle_art.h"

namespace artwork {
namespace {

constexpr double kGroundTop = 500;  // where the board shows through the dark
constexpr int kCell = 20;           // the board's grid, as in the game

// Covers the whole surface, so it has to come first.
void DrawSky(cairo_t* cr) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kTitleHeight);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.07, 0.01, 0.03);
  cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.20, 0.02, 0.05);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.35, 0.03, 0.04);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
}

// The board of the game, red with a grid of outlined circles, fading in
// from the dark above it.
void DrawGround(cairo_t* cr) {
  // The clip keeps the paint, rings and fade below kGroundTop; restore removes the clip for the
  // later layers.
  cairo_save(cr);
  cairo_rectangle(cr, 0, kGroundTop, kTitleWidth, kTitleHeight - kGroundTop);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_set_line_width(cr, 1);
  // All rings go into one path and get one stroke. Only whole cells fit: tops run from 500 to 680,
  // since 700 + 20 passes 709, giving ten rows of 48 rings. A radius of 9.5 with a 1-pixel line
  // keeps each ring inside its cell.
  for (int top = static_cast<int>(kGroundTop); top + kCell <= kTitleHeight; top += kCell)
    for (int left = 0; left + kCell <= kTitleWidth; left += kCell) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, left + kCell / 2.0, top + kCell / 2.0, kCell / 2.0 - 0.5, 0,
                2 * std::numbers::pi);
    }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_stroke(cr);
  // Over the ground's first 90 pixels, the colour of the sky's middle stop fades from opaque to
  // clear, which hides the board's top edge.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, kGroundTop, 0, kGroundTop + 90);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0.20, 0.02, 0.05, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0.20, 0.02, 0.05, 0);
  cairo_set_source(cr, fade);
  cairo_paint(cr);
  cairo_pattern_destroy(fade);
  cairo_restore(cr);
}

void DrawStars(cairo_t* cr) {
  // A fixed scatter, so the picture is the same on every run.
  unsigned seed = 12345;
  // A linear congruential step; the bits from 16 up, modulo range, give a value from 0 to range -
  // 1.
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  for (int i = 0; i < 140; ++i) {
    double x = next(kTitleWidth);
    double y = next(static_cast<int>(kGroundTop) - 40);
    double glow = 0.25 + next(60) / 100.0;
    cairo_set_source_rgba(cr, 1, 0.85, 0.8, glow);
    cairo_arc(cr, x, y, 0.6 + next(10) / 10.0, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
  }
}

void DrawBalls(cairo_t* cr) {
  // x, y, radius, trail: big ones in the shown part, smaller ones beyond.
  const Ball balls[] = {
      {70, 300, 34, 3, 150, true},    {200, 395, 46, 3.5, 210, true},
      {360, 300, 28, 2.5, 130, true}, {300, 470, 20, 2, 95, true},
      {405, 430, 16, 1.5, 80, true},  {120, 455, 12, 1.5, 60, true},
      {250, 250, 10, 1, 50, false},   {430, 210, 10, 1, 45, false},
      {40, 420, 10, 1, 40, false},    {560, 260, 30, 2.5, 140, true},
      {700, 380, 42, 3.5, 190, true}, {860, 290, 26, 2.5, 120, true},
      {620, 470, 14, 1.5, 70, true},  {800, 470, 10, 1, 45, false},
      {910, 430, 18, 2, 85, true},
  };
  for (const Ball& ball : balls) DrawFallingBall(cr, ball);
}

// Centres the layout's pixel width on center_x with its top at `top`. The path stays on cr after
// the layout is freed.
void ShowText(cairo_t* cr, const char* text, const char* font, double center_x, double top) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, description);
  pango_layout_set_text(layout, text, -1);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  cairo_move_to(cr, center_x - width / 2.0, top);
  pango_cairo_layout_path(cr, layout);
  pango_font_description_free(description);
  g_object_unref(layout);
}

void DrawHeading(cairo_t* cr) {
  double center = kShownWidth / 2.0;
  ShowText(cr, "Chyť kruhy!", "DejaVu Sans Bold 54px", center, 58);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 8);
  // The outline is stroked first and kept, so the gold fill then covers its inner half and leaves
  // a 4-pixel black rim.
  cairo_stroke_preserve(cr);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, 65, 0, 120);
  cairo_pattern_add_color_stop_rgb(gold, 0, 1, 0.95, 0.70);
  cairo_pattern_add_color_stop_rgb(gold, 1, 1, 0.55, 0.25);
  cairo_set_source(cr, gold);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);

  ShowText(cr, "Klikni na padajúce kruhy,\nkým dopadnú na zem.", "DejaVu Sans Bold 19px", center,
           138);
  cairo_set_source_rgb(cr, 1, 0.80, 0.76);
  cairo_fill(cr);
}

// Points up at the start button, which stands above the picture's right end.
void DrawStartHint(cairo_t* cr) {
  // 404 lies within the shown width of 465.
  double center = 404;
  cairo_set_source_rgb(cr, 1, 0.92, 0.6);
  cairo_move_to(cr, center, 4);
  cairo_line_to(cr, center + 11, 20);
  cairo_line_to(cr, center - 11, 20);
  cairo_close_path(cr);
  cairo_fill(cr);
  ShowText(cr, "Stlač Štart", "DejaVu Sans Bold 15px", center, 23);
  cairo_fill(cr);
}

}  // namespace

void DrawTitle(cairo_t* cr) {
  DrawSky(cr);
  DrawStars(cr);
  DrawGround(cr);
  DrawBalls(cr);
  DrawHeading(cr);
  DrawStartHint(cr);
}

}  // namespace artwork
