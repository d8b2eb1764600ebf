#pragma once
// Programs the end-to-end tests start: the game, the X server, xdotool.

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Environment variables to set for a child; an empty value unsets one.
using TEnvironment = std::map<std::string, std::string>;

class TChildProcess {
 public:
  // Starts the program (looked up in PATH unless it holds a slash) with the
  // test's environment changed by `environment`. Its standard output and
  // error go to output_path. Extra is an open descriptor the child gets as
  // descriptor 3, or -1. Throws std::runtime_error if it cannot start.
  TChildProcess(const std::vector<std::string>& argv, const TEnvironment& environment,
                const std::string& output_path, int extra = -1);
  ~TChildProcess();  // kills it if it still runs
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  // The exit status once it has ended within the timeout; -1 for a death by
  // signal. Nothing if it still runs.
  std::optional<int> WaitForExit(Clock::duration timeout);
  void Terminate(Clock::duration grace);  // SIGTERM, then SIGKILL after the grace time

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Runs a program to its end (at most `timeout`); returns its exit status, or
// nothing if it did not end in time.
std::optional<int> RunTool(const std::vector<std::string>& argv, const TEnvironment& environment,
                           Clock::duration timeout = 10s);

std::string ReadFile(const std::string& path);

}  // namespace e2e
