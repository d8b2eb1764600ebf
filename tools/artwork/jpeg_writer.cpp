/*
 * Encodes a cairo image as JPEG through libjpeg. The surface is first converted to a
 * StraightImage, and then each row is unpacked into RGB bytes, with alpha dropped. The compressor
 * takes the library defaults, the given quality, optimised Huffman tables and explicit sampling
 * factors. Rows are then written one at a time between start and finish.
 */
#include "jpeg_writer.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>  // after <cstdio> and <cstddef>: it uses FILE and size_t

#include "straight_image.h"

namespace artwork {
namespace {

std::vector<JSAMPLE> RgbRow(const StraightImage& image, int y) {
  std::vector<JSAMPLE> row;
  row.reserve(static_cast<size_t>(image.width) * 3);
  for (int x = 0; x < image.width; ++x) {
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the top byte is ignored.
    uint32_t pixel = image.At(x, y);
    row.push_back(static_cast<JSAMPLE>(pixel >> 16));
    row.push_back(static_cast<JSAMPLE>(pixel >> 8));
    row.push_back(static_cast<JSAMPLE>(pixel));
  }
  return row;
}

void SetParameters(jpeg_compress_struct& info, const StraightImage& image, int quality) {
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);  // JFIF, YCbCr 2x2/1x1/1x1, sequential
  // TRUE limits the quantisation tables to the baseline 8-bit range.
  jpeg_set_quality(&info, quality, TRUE);
  info.optimize_coding = TRUE;
  info.restart_interval = 0;
  // Set after jpeg_set_defaults, which would overwrite them: luminance 2x2, both chroma components
  // 1x1.
  info.comp_info[0].h_samp_factor = 2;
  info.comp_info[0].v_samp_factor = 2;
  for (int c = 1; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
}

}  // namespace

// libjpeg's default error handler reports and exits, which suits a tool run
// by hand.
void WriteJpeg(cairo_surface_t* surface, int quality, const std::string& path) {
  StraightImage image = FromCairo(surface);
  // The file is closed by fclose whenever this goes out of scope.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  // info.err has to be set before the compressor is created.
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file.get());
  SetParameters(info, image, quality);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < image.height; ++y) {
    std::vector<JSAMPLE> row = RgbRow(image, y);
    // libjpeg takes an array of row pointers; each call here passes a single row.
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
}

}  // namespace artwork
