/*
 * Compiles a layout file: it reads the file, parses it with a loader that resolves picture paths
 * against the layout's folder, writes the component stream and reads it back. Any reader or writer
 * exception becomes a CompileError prefixed with the file name.
 */
#include "layout_compiler.h"

#include <string>

#include "compile_error.h"
#include "file_io.h"
#include "layout_parser.h"
#include "platform/rtl/exceptions.h"
#include "platform/stream/object_tree.h"

namespace rescomp {

std::vector<uint8_t> CompileLayoutFile(const std::filesystem::path& layout_file) {
  const std::vector<uint8_t> text = ReadWholeFile(layout_file);
  const std::filesystem::path folder = layout_file.parent_path();
  const FileLoader load_beside_layout = [&folder](const std::string& relative_path) {
    return ReadWholeFile(folder / relative_path);
  };
  const std::string_view text_view(reinterpret_cast<const char*>(text.data()), text.size());
  const lcl::TStreamObject root = ParseLayoutText(text_view, layout_file.string(), load_beside_layout);
  try {
    std::vector<uint8_t> stream = lcl::WriteComponentStream(root);
    // Its result is discarded; the read only has to succeed.
    lcl::ReadComponentStream(stream);
    return stream;
  } catch (const lcl::Exception& error) {
    throw CompileError(layout_file.string() + ": " + error.what());
  }
}

}  // namespace rescomp
