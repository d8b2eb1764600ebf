// The build's resource compiler; see command_line.h for its use.

#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "compile_error.h"

// Parses the arguments, then runs the command. A CompileError while parsing prints the message and
// the usage text and returns 2, any std::exception while running prints only the message and
// returns 1, and success returns 0.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  rescomp::CommandLine command;
  try {
    command = rescomp::ParseCommandLine(arguments);
  } catch (const rescomp::CompileError& error) {
    std::cerr << "rescomp: " << error.what() << "\n" << rescomp::kUsage;
    return 2;
  }
  try {
    rescomp::RunCommandLine(command);
  } catch (const std::exception& error) {
    std::cerr << "rescomp: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
