#pragma once
// Undoing the per-row prediction filters of PNG image data.

#include <cstdint>
#include <span>
#include <vector>

namespace lcl::imaging {

// `filtered` holds `rows` rows, each a filter-type byte and then `row_bytes`
// bytes; `pixel_bytes` is the distance to the byte of the same sample in the
// pixel to the left. Returns the rows without their filter bytes. Throws
// EInvalidGraphic for an unknown filter type.
std::vector<uint8_t> Unfilter(std::span<const uint8_t> filtered, size_t rows, size_t row_bytes,
                              size_t pixel_bytes);

}  // namespace lcl::imaging
