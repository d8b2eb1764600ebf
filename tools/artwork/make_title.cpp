// Draws the title picture and writes it as a JPEG: make_title OUTPUT.jpg

#include <cairo.h>

#include <cstdio>
#include <exception>

#include "jpeg_writer.h"
#include "title_art.h"

// Draws the title on an opaque RGB24 surface and writes it as a quality-85 JPEG; a bad argument
// count returns 2, and a write error prints and returns 1.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_title OUTPUT.jpg\n");
    return 2;
  }
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, artwork::kTitleWidth, artwork::kTitleHeight);
  cairo_t* cr = cairo_create(surface);
  artwork::DrawTitle(cr);
  cairo_destroy(cr);
  int status = 0;
  try {
    artwork::WriteJpeg(surface, 85, argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_title: %s\n", error.what());
    status = 1;
  }
  cairo_surface_destroy(surface);
  return status;
}
