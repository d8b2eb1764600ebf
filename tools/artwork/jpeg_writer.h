#pragma once
// Writing an opaque cairo image as a baseline JFIF JPEG: 8-bit YCbCr,
// luminance sampled 2 by 2, one interleaved scan, no restart markers.

#include <cairo.h>

#include <string>

namespace artwork {

// Throws std::runtime_error when the file cannot be written.
void WriteJpeg(cairo_surface_t* surface, int quality, const std::string& path);

}  // namespace artwork
