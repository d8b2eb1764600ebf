#pragma once
// Compiles a layout file in the text form to the binary component stream.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace rescomp {

// Reads the layout file, with picture files named relative to its folder,
// and returns the stream's bytes. The result is read back once to make sure
// it is a valid stream. Throws CompileError.
std::vector<uint8_t> CompileLayoutFile(const std::filesystem::path& layout_file);

}  // namespace rescomp
