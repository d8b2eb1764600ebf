#pragma once
// The command line of the resource compiler:
//
//   rescomp layout <file.lfm> --pieces N --symbol NAME --output out.cpp
//   rescomp file <any file> --pieces N --symbol NAME --output out.cpp
//
// "layout" compiles a layout text to the binary component stream; "file"
// takes a file's bytes as they are. Either way the output is a C++ source
// holding the data as N pieces under resources::NAME.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace rescomp {

enum class InputKind { Layout, File };

struct CommandLine {
  InputKind Kind = InputKind::File;
  std::filesystem::path Input;
  size_t Pieces = 0;
  std::string Symbol;
  std::filesystem::path Output;
};

extern const char* const kUsage;

// `arguments` excludes the program name. Throws CompileError saying what is
// missing or wrong.
CommandLine ParseCommandLine(std::span<const std::string> arguments);

// Compiles the input and writes the source file. Throws CompileError.
void RunCommandLine(const CommandLine& command);

}  // namespace rescomp
