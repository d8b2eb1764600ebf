/*
 * Turns a TFont into a Pango font description and sets it on a widget, converting the height to
 * whole points at the screen's resolution.
 */
#include "platform/gtk2/gtk2_font.h"

#include "platform/graphics/screen_resolution.h"

namespace lcl::gtk2 {
namespace {

TFontDescription DescriptionOf(const TFont& font) {
  TFontDescription description(pango_font_description_new());
  // An empty name leaves the family unset, so the widget keeps its default face.
  if (!font.Name.empty()) pango_font_description_set_family(description.get(), font.Name.c_str());
  pango_font_description_set_weight(
      description.get(), font.Style.Contains(fsBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(
      description.get(), font.Style.Contains(fsItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  const int32_t points = FontHeightToPoints(font.Height, ScreenResolution());
  // A height that gives no positive point count leaves the size unset, so the default size stays.
  if (points > 0) pango_font_description_set_size(description.get(), points * PANGO_SCALE);
  return description;
}

}  // namespace

void ApplyFont(GtkWidget* widget, const TFont& font) {
  // The description is a temporary and is freed at the end of this statement.
  gtk_widget_modify_font(widget, DescriptionOf(font).get());
}

}  // namespace lcl::gtk2
