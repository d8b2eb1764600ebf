#pragma once
// Inflating a zlib stream whose decompressed size is known beforehand.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lcl::imaging {

// Decompresses `compressed`, which must inflate to exactly `expected_size`
// bytes. The output grows with what the stream actually yields, so a small
// stream claiming a huge size allocates little before it fails. Throws
// EInvalidGraphic prefixed with `what` for a damaged, short or long stream.
std::vector<uint8_t> InflateExactly(std::span<const uint8_t> compressed, size_t expected_size,
                                    const std::string& what);

}  // namespace lcl::imaging
