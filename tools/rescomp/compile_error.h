#pragma once
// The failure of a resource compiler run. Errors in a layout text carry the
// file, line and column in the message ("unit1.lfm:3:9: expected ...").

#include <stdexcept>
#include <string>

namespace rescomp {

class CompileError : public std::runtime_error {
 public:
  explicit CompileError(const std::string& message) : std::runtime_error(message) {}
  CompileError(const std::string& file, int line, int column, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message),
        line_(line),
        column_(column) {}

  // 1-based; 0 when the error has no place in a text.
  int Line() const { return line_; }
  int Column() const { return column_; }

 private:
  int line_ = 0;
  int column_ = 0;
};

}  // namespace rescomp
