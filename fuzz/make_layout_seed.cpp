// Compiles a layout text to its binary stream with every picture taken from
// one given file:
//
//   make_layout_seed LAYOUT.lfm PICTURE OUTPUT

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "rescomp/file_io.h"
#include "rescomp/layout_parser.h"
#include "platform/stream/object_tree.h"

// Exits 2 on a wrong argument count, and 1 when a file cannot be read, the layout does not parse
// or the output cannot be written, printing the failure's text after the program's name.
int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s LAYOUT.lfm PICTURE OUTPUT\n", argv[0]);
    return 2;
  }
  try {
    const std::vector<uint8_t> text = rescomp::ReadWholeFile(argv[1]);
    const std::vector<uint8_t> picture = rescomp::ReadWholeFile(argv[2]);
    // The picture loader ignores the path it is asked for, so every picture the layout names gets
    // the bytes of the one PICTURE file; the layout's own path goes to the parser as its file
    // name.
    const lcl::TStreamObject root = rescomp::ParseLayoutText(
        std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), argv[1],
        [&picture](const std::string&) { return picture; });
    const std::vector<uint8_t> stream = lcl::WriteComponentStream(root);
    // The stream is passed as a string view over the vector's bytes, so nothing is copied.
    rescomp::WriteFileAtomically(
        argv[3], std::string_view(reinterpret_cast<const char*>(stream.data()), stream.size()));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
    return 1;
  }
  return 0;
}
