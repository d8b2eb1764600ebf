#pragma once
// Input through xdotool, which sends it with the XTEST extension as if it
// came from the devices.

#include <string>
#include <vector>

namespace e2e {

// Runs xdotool with the arguments against the X server; throws
// std::runtime_error when it is missing or fails.
void RunXdotool(const std::string& display_name, std::vector<std::string> arguments);

}  // namespace e2e
