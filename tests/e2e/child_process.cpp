/*
 * Starts child programs with a changed environment and redirected output, and tracks them until
 * they end. WaitForExit polls for the end and keeps the status. Terminate and the destructor
 * consult that status, so an ended child is never signalled or waited for again.
 */
#include "e2e/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

// Keeps every inherited variable whose name is not in changes, then adds the changed ones. An
// empty value is dropped in both steps, which is how a variable gets unset.
std::vector<std::string> ChildEnvironment(const TEnvironment& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable(*entry);
    if (!changes.contains(variable.substr(0, variable.find('=')))) result.push_back(variable);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) result.push_back(name + "=" + value);
  }
  return result;
}

// The pointers point into strings, which must outlive the array; the trailing null ends the list
// as posix_spawn expects.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

int DecodeStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

TChildProcess::TChildProcess(const std::vector<std::string>& argv, const TEnvironment& environment,
                             const std::string& output_path, int extra) {
  std::vector<std::string> arguments = argv;
  std::vector<std::string> variables = ChildEnvironment(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Stderr becomes a copy of the stdout opened just above, so this action must follow that open.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  if (extra >= 0) posix_spawn_file_actions_adddup2(&actions, extra, 3);
  const int error = posix_spawnp(&pid_, arguments[0].c_str(), &actions, nullptr,
                                 CStrings(arguments).data(), CStrings(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  }
}

TChildProcess::~TChildProcess() {
  if (pid_ > 0 && !status_) Terminate(2s);
}

std::optional<int> TChildProcess::WaitForExit(Clock::duration timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!status_) {
    int status = 0;
    // With WNOHANG the call returns at once while the child still runs; polling every 10 ms keeps
    // the wait within the timeout.
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      // The status is kept because a child that has been waited for cannot be waited for again.
      status_ = DecodeStatus(status);
    } else if (Clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(10ms);
    }
  }
  return status_;
}

void TChildProcess::Terminate(Clock::duration grace) {
  if (status_) return;
  kill(pid_, SIGTERM);
  if (WaitForExit(grace)) return;
  // Reached only if SIGTERM did not end the child within the grace time.
  kill(pid_, SIGKILL);
  WaitForExit(10s);
}

std::optional<int> RunTool(const std::vector<std::string>& argv, const TEnvironment& environment,
                           Clock::duration timeout) {
  // If the timeout passes first, the destructor terminates the tool on return.
  TChildProcess tool(argv, environment, "/dev/null");
  return tool.WaitForExit(timeout);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace e2e
