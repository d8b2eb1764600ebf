#pragma once
// Cairo image surfaces whose pixel memory is mapped with all its pages
// present from the start.

#include <cairo.h>

#include <cstdint>

namespace lcl {

// Like cairo_image_surface_create, but a surface of more than a few pages
// gets its pages from the kernel in one call instead of one page fault for
// each page its pixels first touch. The pixels start zero. Check the result
// with cairo_surface_status as for cairo_image_surface_create.
cairo_surface_t* CreatePrefaultedImageSurface(cairo_format_t format, int32_t width, int32_t height);

}  // namespace lcl
