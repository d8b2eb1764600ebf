/*
 * Reads files whole as bytes and writes output through a temporary file that is renamed over the
 * target. The temporary is removed on any failure.
 */
#include "file_io.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

#include "compile_error.h"

namespace rescomp {

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw CompileError("cannot open '" + file.string() + "' for reading");
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Reaching the end sets eof and fail but not bad, so only a real read error is refused.
  if (in.bad()) throw CompileError("cannot read '" + file.string() + "'");
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::path temporary = file;
  // The process id in the name keeps runs in different processes from sharing a temporary, e.g.
  // out.cpp.tmp4242.
  temporary += ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw CompileError("cannot create '" + temporary.string() + "'");
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing before the check makes a failed flush count as a write failure.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw CompileError("cannot write '" + temporary.string() + "'");
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw CompileError("cannot rename '" + temporary.string() + "' to '" + file.string() + "': " + error.message());
  }
}

}  // namespace rescomp
