#pragma once
// Turns resource data into a C++ source that holds it as a list of pieces:
//
//   namespace resources {
//   static constexpr std::string_view pieces_array[N] = {...};
//   extern const std::span<const std::string_view> NAME;
//   constinit const std::span<const std::string_view> NAME(pieces_array);
//   }
//
// The span is constant-initialised, so it can be used during the dynamic
// initialisation of any other translation unit.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rescomp {

// Cuts `data` into `count` consecutive non-empty pieces whose sizes differ by
// at most one byte, the longer ones first. Throws CompileError when `count`
// is 0 or larger than the data.
std::vector<std::span<const uint8_t>> CutIntoPieces(std::span<const uint8_t> data, size_t count);

// True for a C++ identifier usable as the symbol's name.
bool IsValidSymbol(const std::string& symbol);

// The source text; `origin` names the input in the header comment. Throws
// CompileError for an invalid symbol or a count that CutIntoPieces refuses.
std::string GenerateResourceSource(std::span<const uint8_t> data, size_t piece_count, const std::string& symbol,
                                   const std::string& origin);

}  // namespace rescomp
