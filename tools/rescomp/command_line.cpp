/*
 * Turns the argument list into a CommandLine and runs it. ParseCommandLine takes the kind and the
 * input from the first two arguments, collects each option with its value, and then checks that
 * all three options are present and valid. RunCommandLine gets the bytes from the layout compiler
 * or from the raw file, turns them into C++ source and writes it atomically. Every problem is
 * reported as a CompileError.
 */
#include "command_line.h"

#include <charconv>
#include <optional>

#include "compile_error.h"
#include "file_io.h"
#include "layout_compiler.h"
#include "source_generator.h"

namespace rescomp {
namespace {

// More pieces than this is surely a typo.
constexpr size_t kMaxPieces = 1'000'000;

InputKind ParseKind(const std::string& word) {
  if (word == "layout") return InputKind::Layout;
  if (word == "file") return InputKind::File;
  throw CompileError("unknown input kind '" + word + "'; expected 'layout' or 'file'");
}

// The number must use all of the text: '12x' stops early at 'x', and '-3' does not parse, so both
// fail.
size_t ParsePieceCount(const std::string& text) {
  size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count == 0 || count > kMaxPieces) {
    throw CompileError("--pieces needs a whole number from 1 to " + std::to_string(kMaxPieces) + ", not '" + text +
                       "'");
  }
  return count;
}

}  // namespace

const char* const kUsage =
    "usage: rescomp layout <file.lfm> --pieces N --symbol NAME --output out.cpp\n"
    "       rescomp file <any file> --pieces N --symbol NAME --output out.cpp\n";

CommandLine ParseCommandLine(std::span<const std::string> arguments) {
  if (arguments.size() < 2) throw CompileError("expected an input kind and an input file");
  CommandLine command;
  command.Kind = ParseKind(arguments[0]);
  command.Input = arguments[1];
  std::optional<std::string> pieces, symbol, output;
  // Options come in pairs from the third argument on, in any order. A last option without a value,
  // an unknown option or a repeated option fails.
  for (size_t i = 2; i < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    std::optional<std::string>* slot = option == "--pieces" ? &pieces
                                       : option == "--symbol" ? &symbol
                                       : option == "--output" ? &output
                                                              : nullptr;
    if (slot == nullptr) throw CompileError("unknown option '" + option + "'");
    if (i + 1 == arguments.size()) throw CompileError(option + " needs a value");
    if (slot->has_value()) throw CompileError(option + " given twice");
    *slot = arguments[i + 1];
  }
  if (!pieces || !symbol || !output) throw CompileError("--pieces, --symbol and --output are all required");
  // Values are checked only once all options are read, so a missing option is reported before a
  // bad value.
  command.Pieces = ParsePieceCount(*pieces);
  if (!IsValidSymbol(*symbol)) throw CompileError("--symbol '" + *symbol + "' is not a usable C++ identifier");
  command.Symbol = *symbol;
  command.Output = *output;
  return command;
}

void RunCommandLine(const CommandLine& command) {
  const std::vector<uint8_t> data =
      command.Kind == InputKind::Layout ? CompileLayoutFile(command.Input) : ReadWholeFile(command.Input);
  const std::string source =
      GenerateResourceSource(data, command.Pieces, command.Symbol, command.Input.filename().string());
  WriteFileAtomically(command.Output, source);
}

}  // namespace rescomp
