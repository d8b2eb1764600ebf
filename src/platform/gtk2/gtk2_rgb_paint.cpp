#include "platform/gtk2/gtk2_rgb_paint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics/surface.h"

namespace lcl::gtk2 {
namespace {

// A transparent image of the area, on which paint draws in window coordinates.
TSurface PaintOffScreen(const GdkRectangle& area, const GdkRegion* region,
                        const std::function<void(cairo_t*)>& paint) {
  TSurface image(area.width, area.height, /*with_alpha=*/true);
  image.Flush();
  cairo_t* cr = cairo_create(image.CairoSurface());
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_translate(cr, -area.x, -area.y);
  gdk_cairo_region(cr, region);
  cairo_clip(cr);
  paint(cr);
  cairo_destroy(cr);
  image.Flush();
  return image;
}

bool IsPainted(uint32_t pixel) { return (pixel >> 24) != 0; }

// GDK RGB reads three bytes a pixel: red, green, blue. The surface holds
// native-endian words 0xAARRGGBB.
std::vector<guchar> RgbBytes(const TSurface& image) {
  std::vector<guchar> rgb(static_cast<size_t>(3 * image.Width()) *
                          static_cast<size_t>(image.Height()));
  guchar* out = rgb.data();
  for (int y = 0; y < image.Height(); ++y) {
    const uint32_t* row = image.Row(y);
    for (int x = 0; x < image.Width(); ++x, out += 3) {
      out[0] = static_cast<guchar>(row[x] >> 16);
      out[1] = static_cast<guchar>(row[x] >> 8);
      out[2] = static_cast<guchar>(row[x]);
    }
  }
  return rgb;
}

// The pixels that paint touched, in window coordinates: runs of a row that
// GDK merges with those of the rows above into rectangles.
GdkRegion* PaintedRegion(const TSurface& image, const GdkRectangle& area) {
  GdkRegion* painted = gdk_region_new();
  for (int y = 0; y < area.height; ++y) {
    const uint32_t* row = image.Row(y);
    for (int x = 0; x < area.width;) {
      if (!IsPainted(row[x])) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < area.width && IsPainted(row[x])) ++x;
      const GdkRectangle run{area.x + start, area.y + y, x - start, 1};
      gdk_region_union_with_rect(painted, &run);
    }
  }
  return painted;
}

}  // namespace

bool HasTrueColour(GdkWindow* window) {
  return gdk_visual_get_visual_type(gdk_drawable_get_visual(window)) == GDK_VISUAL_TRUE_COLOR;
}

void PaintThroughRgb(GdkWindow* window, const GdkRegion* region,
                     const std::function<void(cairo_t*)>& paint) {
  GdkRectangle area;
  gdk_region_get_clipbox(region, &area);
  if (area.width <= 0 || area.height <= 0) return;
  const TSurface image = PaintOffScreen(area, region, paint);
  const std::vector<guchar> rgb = RgbBytes(image);
  GdkRegion* painted = PaintedRegion(image, area);
  GdkGC* gc = gdk_gc_new(window);
  gdk_gc_set_clip_region(gc, painted);
  // A dither aligned with the window keeps its pattern in place from one
  // repaint of a part of it to the next.
  gdk_draw_rgb_image_dithalign(window, gc, area.x, area.y, area.width, area.height,
                               GDK_RGB_DITHER_NORMAL, rgb.data(), 3 * area.width, area.x, area.y);
  g_object_unref(gc);
  gdk_region_destroy(painted);
}

}  // namespace lcl::gtk2
