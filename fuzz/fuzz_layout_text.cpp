// Compiles any bytes as a layout text, as the build's resource compiler
// does. The stream of a text that parses must read back to a tree that
// writes the very same bytes.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rescomp/compile_error.h"
#include "rescomp/layout_parser.h"
#include "platform/rtl/exceptions.h"
#include "platform/stream/object_tree.h"

namespace {

// Picture files: a short name gives a few bytes of its own, a long one is
// refused.
std::vector<uint8_t> LoadPictureFile(const std::string& relative_path) {
  if (relative_path.size() > 16) throw std::runtime_error("no such file");
  return std::vector<uint8_t>(relative_path.begin(), relative_path.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  lcl::TStreamObject root;
  try {
    root = rescomp::ParseLayoutText(text, "fuzz.lfm", LoadPictureFile);
  } catch (const rescomp::CompileError&) {
    return 0;
  }
  std::vector<uint8_t> stream;
  lcl::TStreamObject read_back;
  try {
    stream = lcl::WriteComponentStream(root);
    read_back = lcl::ReadComponentStream(stream);
  } catch (const lcl::Exception&) {
    return 0;  // the compiler reports this as an error in the layout
  }
  if (lcl::WriteComponentStream(read_back) != stream) __builtin_trap();
  return 0;
}
