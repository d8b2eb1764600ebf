/*
 * Draws one line of text on a TSurface through a cairo context. DescribeFont and DecorationsOf
 * turn a TFont into a Pango description and an attribute list. LayOut builds a single-paragraph
 * layout from valid UTF-8, and CoveredRect takes the union of its ink and logical extents.
 * PaintText draws only when that rectangle meets the surface, and it flushes before and after
 * drawing so that cairo's drawing and direct pixel writes each see the other.
 */
#include "platform/graphics/text_painter.h"

#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/graphics/desktop_font_family.h"
#include "platform/graphics/screen_resolution.h"

namespace lcl {
namespace {

// Used when a font's height is 0; at 96 dots per inch this gives 10 * 96 / 72 = 13.33 pixels.
constexpr double kDefaultPoints = 10.0;
// Far beyond any surface; keeps a damaged height inside Pango's integer units.
constexpr double kMaxPixelSize = 65536.0;

// Turns a free function into a stateless deleter. T is void where the function takes a gpointer,
// so the owned pointer converts to that parameter.
template <typename T, void (*Free)(T*)>
struct Releaser {
  void operator()(T* p) const { Free(p); }
};

using Cairo = std::unique_ptr<cairo_t, Releaser<cairo_t, cairo_destroy>>;
using Layout = std::unique_ptr<PangoLayout, Releaser<void, g_object_unref>>;
using FontDescription =
    std::unique_ptr<PangoFontDescription, Releaser<PangoFontDescription, pango_font_description_free>>;
using AttrList = std::unique_ptr<PangoAttrList, Releaser<PangoAttrList, pango_attr_list_unref>>;
using Text = std::unique_ptr<gchar, Releaser<void, g_free>>;

FontDescription DescribeFont(const TFont& font) {
  FontDescription description(pango_font_description_new());
  // A font with an empty name falls back to the desktop's family.
  const std::string& family = font.Name.empty() ? DesktopFontFamily() : font.Name;
  pango_font_description_set_family(description.get(), family.c_str());
  pango_font_description_set_weight(description.get(), font.Style.Contains(fsBold)
                                                           ? PANGO_WEIGHT_BOLD
                                                           : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description.get(), font.Style.Contains(fsItalic)
                                                          ? PANGO_STYLE_ITALIC
                                                          : PANGO_STYLE_NORMAL);
  // The absolute size is in pixels rather than points, counted in Pango units of PANGO_SCALE each.
  // The cap in FontPixelSize keeps this product within range.
  pango_font_description_set_absolute_size(description.get(), FontPixelSize(font) * PANGO_SCALE);
  return description;
}

AttrList DecorationsOf(const TFont& font) {
  AttrList attributes(pango_attr_list_new());
  if (font.Style.Contains(fsUnderline))
    pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (font.Style.Contains(fsStrikeOut))
    pango_attr_list_insert(attributes.get(), pango_attr_strikethrough_new(TRUE));
  return attributes;
}

Layout LayOut(cairo_t* cr, const TFont& font, const std::string& text) {
  Layout layout(pango_cairo_create_layout(cr));
  // Damaged bytes become replacement characters, so Pango always receives valid UTF-8. Pango takes
  // its own copy of the text, so this buffer is freed when valid leaves scope.
  const Text valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
  pango_layout_set_text(layout.get(), valid.get(), -1);
  // The layout keeps its own copy of the description and its own reference to the attribute list,
  // so both temporaries can go at the end of each statement.
  pango_layout_set_font_description(layout.get(), DescribeFont(font).get());
  pango_layout_set_attributes(layout.get(), DecorationsOf(font).get());
  return layout;
}

TRect CoveredRect(PangoLayout* layout, int32_t x, int32_t y) {
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // Ink can reach past the logical box, as with overhangs or slant, and the logical box can reach
  // past the ink, as with spacing. The union covers both.
  const int64_t left = std::min(ink.x, logical.x);
  const int64_t top = std::min(ink.y, logical.y);
  // The sums are widened to 64 bits so that extents near the int32 limits cannot overflow. The
  // clamp then brings the sums with x and y back into int32 range.
  const int64_t right = std::max(int64_t{ink.x} + ink.width, int64_t{logical.x} + logical.width);
  const int64_t bottom = std::max(int64_t{ink.y} + ink.height, int64_t{logical.y} + logical.height);
  const auto clamp = [](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
  };
  return TRect{clamp(x + left), clamp(y + top), clamp(x + right), clamp(y + bottom)};
}

}  // namespace

double FontPixelSize(const TFont& font) {
  double pixels = 0;
  // A negative height is in pixels, so -16 gives 16.
  if (font.Height < 0)
    pixels = -static_cast<double>(font.Height);
  else
    pixels = (font.Height == 0 ? kDefaultPoints : font.Height) * ScreenResolution() / 72.0;
  return std::min(pixels, kMaxPixelSize);
}

TRect PaintText(TSurface& surface, const TFont& font, int32_t x, int32_t y, const std::string& text) {
  // Nothing is drawn for an empty surface or empty text, and the result is an empty rectangle.
  if (surface.Empty() || text.empty()) return TRect{};
  // Pixels written directly must reach cairo before it draws on top of them.
  surface.Flush();
  const Cairo cr(cairo_create(surface.CairoSurface()));
  const Layout layout = LayOut(cr.get(), font, text);
  const TRect covered = CoveredRect(layout.get(), x, y);
  // Text wholly off the surface is not drawn: far-off positions would also
  // overrun cairo's fixed-point coordinates.
  if (covered.Right <= 0 || covered.Bottom <= 0 || covered.Left >= surface.Width() ||
      covered.Top >= surface.Height())
    return TRect{};
  // TColor channels run from 0 to 255, and cairo takes fractions from 0 to 1.
  cairo_set_source_rgb(cr.get(), RedOf(font.Color) / 255.0, GreenOf(font.Color) / 255.0,
                       BlueOf(font.Color) / 255.0);
  // Pango puts the layout's top-left corner at the current point.
  cairo_move_to(cr.get(), x, y);
  pango_cairo_show_layout(cr.get(), layout.get());
  surface.Flush();  // the glyphs must be in memory before pixels are read or written directly
  return covered;
}

}  // namespace lcl
