#include "platform/gtk2/gtk2_rgb_paint.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/exceptions.h"

namespace lcl::gtk2 {
namespace {

using TImageSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using TCairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A transparent image of the area, on which paint draws in window coordinates.
TImageSurface PaintOffScreen(const GdkRectangle& area, const GdkRegion* region,
                             const std::function<void(cairo_t*)>& paint) {
  TImageSurface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height),
                      cairo_surface_destroy);
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
    throw EOutOfResources("Cannot create a bitmap of " + std::to_string(area.width) + " x " +
                          std::to_string(area.height) + " pixels");
  const TCairo cr(cairo_create(image.get()), cairo_destroy);
  cairo_translate(cr.get(), -area.x, -area.y);
  gdk_cairo_region(cr.get(), region);
  cairo_clip(cr.get());
  paint(cr.get());
  cairo_surface_flush(image.get());
  return image;
}

// Pixels are native-endian 32-bit words 0xAARRGGBB.
const uint32_t* Row(cairo_surface_t* image, int y) {
  const unsigned char* data = cairo_image_surface_get_data(image);
  return reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(image));
}

bool IsPainted(uint32_t pixel) { return (pixel >> 24) != 0; }

// GDK RGB reads three bytes a pixel: red, green, blue.
std::vector<guchar> RgbBytes(cairo_surface_t* image, int width, int height) {
  std::vector<guchar> rgb(static_cast<size_t>(3 * width) * static_cast<size_t>(height));
  guchar* out = rgb.data();
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = Row(image, y);
    for (int x = 0; x < width; ++x, out += 3) {
      out[0] = static_cast<guchar>(row[x] >> 16);
      out[1] = static_cast<guchar>(row[x] >> 8);
      out[2] = static_cast<guchar>(row[x]);
    }
  }
  return rgb;
}

// The pixels that paint touched, in window coordinates: runs of a row that
// GDK merges with those of the rows above into rectangles.
GdkRegion* PaintedRegion(cairo_surface_t* image, const GdkRectangle& area) {
  GdkRegion* painted = gdk_region_new();
  for (int y = 0; y < area.height; ++y) {
    const uint32_t* row = Row(image, y);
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
  const TImageSurface image = PaintOffScreen(area, region, paint);
  const std::vector<guchar> rgb = RgbBytes(image.get(), area.width, area.height);
  GdkRegion* painted = PaintedRegion(image.get(), area);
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
