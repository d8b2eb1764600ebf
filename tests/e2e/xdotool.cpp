/*
 * Runs xdotool with DISPLAY pointing at the given server, turning a failed launch or a non-zero
 * exit into std::runtime_error.
 */
#include "e2e/xdotool.h"

#include <optional>
#include <stdexcept>

#include "e2e/child_process.h"

namespace e2e {

void RunXdotool(const std::string& display_name, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  std::optional<int> status;
  try {
    status = RunTool(arguments, TEnvironment{{"DISPLAY", display_name}});
  } catch (const std::exception& failure) {
    throw std::runtime_error(std::string(failure.what()) +
                             " (the end-to-end tests need xdotool: apt-get install xdotool)");
  }
  // An empty status also counts as failure; arguments[1] is the subcommand, since "xdotool" now
  // comes first.
  if (status != 0) throw std::runtime_error("xdotool " + arguments[1] + " failed");
}

}  // namespace e2e
