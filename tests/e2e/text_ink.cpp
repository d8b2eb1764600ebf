/*
 * Measures dark text on a light ground. InkOf takes the commonest colour as the ground and sums
 * how far each pixel darkens it. PangoText renders the reference text with Pango for InkOf to
 * measure.
 */
#include "e2e/text_ink.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <map>

#include "e2e/expected_pictures.h"
#include "platform/graphics/surface.h"

namespace e2e {
namespace {

double Brightness(uint32_t pixel) {
  // This is the mean of the three channels, from 0 to 1: 0x808080 gives 128/255, about 0.50.
  return (((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / (3.0 * 255.0);
}

uint32_t MostCommonColor(const TScreenshot& shot) {
  std::map<uint32_t, int> counts;
  for (int32_t y = 0; y < shot.Height(); ++y)
    for (int32_t x = 0; x < shot.Width(); ++x) ++counts[shot.At(x, y)];
  // The map is sorted and max_element keeps the first maximum, so a tie goes to the lowest colour.
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

}  // namespace

TInk InkOf(const TScreenshot& shot) {
  const double background = Brightness(MostCommonColor(shot));
  TInk ink;
  // A black ground would divide by zero, so it gives no ink.
  if (background <= 0) return ink;
  bool inked = false;
  for (int32_t y = 0; y < shot.Height(); ++y) {
    for (int32_t x = 0; x < shot.Width(); ++x) {
      // Measures darkening relative to the ground, and lighter pixels count as 0. On white,
      // 0x404040 gives about 0.75.
      const double coverage = std::max(0.0, (background - Brightness(shot.At(x, y))) / background);
      ink.Weight += coverage;
      // The weight counts even faint edge pixels, but the box counts only pixels at a quarter
      // coverage or more.
      if (coverage < 0.25) continue;
      if (!inked) ink.Box = lcl::Rect(x, y, x + 1, y + 1);
      inked = true;
      ink.Box.Left = std::min(ink.Box.Left, x);
      ink.Box.Top = std::min(ink.Box.Top, y);
      ink.Box.Right = std::max(ink.Box.Right, x + 1);
      ink.Box.Bottom = std::max(ink.Box.Bottom, y + 1);
    }
  }
  return ink;
}

TScreenshot PangoText(const std::string& text, const std::string& font) {
  constexpr int kMargin = 10;
  lcl::TSurface measure(1, 1);
  measure.Flush();
  cairo_t* cr = cairo_create(measure.CairoSurface());
  PangoLayout* layout = pango_cairo_create_layout(cr);
  // At 96 dots per inch, 15 points are 20 pixels. The layout must be told its context changed
  // before this takes effect.
  pango_cairo_context_set_resolution(pango_layout_get_context(layout), 96);
  pango_layout_context_changed(layout);
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(layout, text.c_str(), -1);
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  cairo_destroy(cr);

  lcl::TSurface surface(width + 2 * kMargin, height + 2 * kMargin);  // white
  surface.Flush();
  cr = cairo_create(surface.CairoSurface());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, kMargin, kMargin);
  pango_cairo_update_layout(cr, layout);
  pango_cairo_show_layout(cr, layout);
  cairo_destroy(cr);
  g_object_unref(layout);
  surface.Flush();
  return ShotOf(surface, surface.Width(), surface.Height());
}

}  // namespace e2e
