#pragma once
// Writing ICO files: the directory, then each image right after the one
// before, as a PNG file or as a 32-bit bitmap with its 1-bit mask.

#include <cstdint>
#include <string>
#include <vector>

#include "straight_image.h"

namespace artwork {

struct IconEntry {
  int size = 0;               // square side in pixels
  std::vector<uint8_t> data;  // a PNG file or a bitmap from EncodeIconBitmap
};

// A 40-byte information header with the height doubled for the mask, the
// BGRA pixels bottom-up, then the mask (set where fully transparent).
std::vector<uint8_t> EncodeIconBitmap(const StraightImage& image);

// Throws std::runtime_error when the file cannot be written.
void WriteIco(const std::vector<IconEntry>& entries, const std::string& path);

}  // namespace artwork
