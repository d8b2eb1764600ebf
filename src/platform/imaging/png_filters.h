#pragma once
// Undoing the per-row prediction filters of PNG image data.

#include <cstdint>
#include <span>

namespace lcl::imaging {

// `filtered` holds `rows` rows, each a filter-type byte and then `row_bytes`
// bytes; `pixel_bytes` is the distance to the byte of the same sample in the
// pixel to the left. Rebuilds the samples in place: each row keeps its
// filter-type byte in front of them. Throws EInvalidGraphic for an unknown
// filter type.
void Unfilter(std::span<uint8_t> filtered, size_t rows, size_t row_bytes, size_t pixel_bytes);

}  // namespace lcl::imaging
