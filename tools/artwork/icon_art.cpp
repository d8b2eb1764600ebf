#include "icon_art.h"

#include <cairo.h>

#include "circle_art.h"

namespace artwork {
namespace {

// The ball for an icon of `size` pixels. Below 48 pixels the outline and
// the centre sit on whole or half pixels, and the shading gives way to the
// game's flat red.
Ball IconBall(int size) {
  switch (size) {
    case 16:
      return {8, 10, 6, 1, 9, false};
    case 32:
      return {16, 21, 10.5, 1.5, 20, true};
    default: {
      double s = size;
      return {s / 2, s * 0.64, s * 0.33, s / 40 + 0.5, s * 0.62, true};
    }
  }
}

}  // namespace

StraightImage DrawIcon(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  DrawFallingBall(cr, IconBall(size), 0.9);
  cairo_destroy(cr);
  StraightImage image = FromCairo(surface);
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace artwork
