/*
 * Converts an icon image of packed 0xAARRGGBB words into a new RGBA GdkPixbuf, after checking its
 * size.
 */
#include "platform/gtk2/gtk2_icon.h"

#include <cstddef>

namespace lcl::gtk2 {
namespace {

void CopyRow(const uint32_t* source, int32_t width, guchar* target) {
  for (int32_t x = 0; x < width; ++x) {
    const uint32_t argb = source[x];
    // A pixel's word becomes bytes red, green, blue, alpha: 0x80FF0000 gives FF, 00, 00, 80.
    target[4 * x + 0] = static_cast<guchar>(argb >> 16);
    target[4 * x + 1] = static_cast<guchar>(argb >> 8);
    target[4 * x + 2] = static_cast<guchar>(argb);
    target[4 * x + 3] = static_cast<guchar>(argb >> 24);
  }
}

}  // namespace

GdkPixbuf* PixbufOf(const TIconImage& image) {
  if (image.Width <= 0 || image.Height <= 0) return nullptr;
  const auto width = static_cast<size_t>(image.Width);
  // The pixel count must equal width times height, so a 16 by 16 image needs exactly 256.
  if (image.Pixels.size() != width * static_cast<size_t>(image.Height)) return nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, image.Width, image.Height);
  if (pixbuf == nullptr) return nullptr;
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  for (int32_t y = 0; y < image.Height; ++y) {
    CopyRow(&image.Pixels[static_cast<size_t>(y) * width], image.Width, pixels + y * stride);
  }
  return pixbuf;
}

}  // namespace lcl::gtk2
