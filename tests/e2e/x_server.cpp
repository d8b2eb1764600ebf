/*
 * Starts a private Xvfb as a child process and learns which display it took through a pipe given
 * to -displayfd, so tests need no fixed display number. The constructor blocks until that number
 * arrives or 30 seconds pass; the destructor stops the server and removes its log.
 */
#include "e2e/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

namespace e2e {
namespace {

// Xvfb writes the display number it chose, and a newline, to the descriptor
// given with -displayfd once it accepts connections.
std::string ReadDisplayNumber(int fd, Clock::duration timeout) {
  const auto deadline = Clock::now() + timeout;
  std::string number;
  while (Clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    // poll waits at most 100 ms, so the deadline is checked at least that often, and a failed poll
    // simply tries again.
    if (poll(&ready, 1, 100) <= 0) continue;
    char c = 0;
    // End of file, once every write end is closed, means no number will come.
    if (read(fd, &c, 1) != 1) break;  // the server has gone
    if (c == '\n') return number;
    number += c;
  }
  return {};
}

}  // namespace

std::string TemporaryPath(const std::string& stem) {
  static std::atomic<int> counter = 0;
  // The pid keeps names apart between processes, the counter between calls within one.
  return "/tmp/e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + stem;
}

TXServer::TXServer(int depth) : log_path_(TemporaryPath("xvfb.log")) {
  int pipe_fds[2];
  // O_CLOEXEC keeps both ends out of programs started by later exec calls.
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
  try {
    process_ = std::make_unique<TChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0",
                                 "1920x1200x" + std::to_string(depth), "-dpi", "96",
                                 "-nolisten", "tcp"},
        TEnvironment{}, log_path_, pipe_fds[1]);
  } catch (const std::exception& failure) {
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    throw std::runtime_error(std::string(failure.what()) +
                             " (the end-to-end tests need Xvfb: apt-get install xvfb)");
  }
  // Closing the parent's write end lets read see end of file when Xvfb exits, instead of waiting
  // out the whole timeout.
  close(pipe_fds[1]);
  const std::string number = ReadDisplayNumber(pipe_fds[0], 30s);
  close(pipe_fds[0]);
  if (number.empty()) {
    throw std::runtime_error("Xvfb did not come up; its output:\n" + ReadFile(log_path_));
  }
  display_name_ = ":" + number;
}

TXServer::~TXServer() {
  process_->Terminate(5s);
  unlink(log_path_.c_str());
}

}  // namespace e2e
