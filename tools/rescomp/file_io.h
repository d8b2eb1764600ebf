#pragma once
// Whole-file reading and all-or-nothing writing for the resource compiler.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace rescomp {

// Throws CompileError naming the file when it cannot be read.
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& file);

// Writes to a temporary file beside `file` and renames it into place, so
// that a failed run leaves either the old file or none, never part of one.
// Throws CompileError.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace rescomp
