/*
 * Starts a program on an X server of its own and drives it. The constructor checks the binary,
 * then starts the server, the display connection and the child, whose output goes to a log file.
 * Input goes through xdotool, and the destructor takes all of it down in reverse order.
 */
#include "e2e/program_session.h"

#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

TProgramSession::TProgramSession(const std::string& path, const std::string& title,
                                 lcl::TPoint client_origin, const TSessionOptions& options)
    : client_origin_(client_origin), output_path_(TemporaryPath(BaseName(path) + ".log")) {
  // This is checked before any server starts, so a target that is not built fails at once.
  if (!IsExecutable(path))
    throw std::runtime_error("not built: " + path + " (build the target " + BaseName(path) + ")");
  server_ = std::make_unique<TXServer>(options.screen_depth);
  display_ = std::make_unique<TXDisplay>(server_->DisplayName());
  std::vector<std::string> argv{path};
  argv.insert(argv.end(), options.arguments.begin(), options.arguments.end());
  TEnvironment environment = options.environment;
  // Overrides any DISPLAY given in the options.
  environment["DISPLAY"] = server_->DisplayName();
  program_ = std::make_unique<TChildProcess>(argv, environment, output_path_);
  const std::optional<Window> window = display_->FindWindow(title, 30s);
  if (!window) {
    throw std::runtime_error("no window titled " + title + " came up; " + BaseName(path) +
                             " said:\n" + Output());
  }
  window_ = *window;
}

TProgramSession::~TProgramSession() {
  // The program and the display connection go before the server they use, and the log is removed
  // last.
  program_.reset();
  display_.reset();
  server_.reset();
  unlink(output_path_.c_str());
}

std::string TProgramSession::Output() const { return ReadFile(output_path_); }

void TProgramSession::Xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  std::optional<int> status;
  try {
    status = RunTool(arguments, TEnvironment{{"DISPLAY", server_->DisplayName()}});
  } catch (const std::exception& failure) {
    throw std::runtime_error(std::string(failure.what()) +
                             " (the end-to-end tests need xdotool: apt-get install xdotool)");
  }
  // An empty status also counts as a failure. arguments[1] is the xdotool command, since xdotool
  // was put in front of it.
  if (status != 0) throw std::runtime_error("xdotool " + arguments[1] + " failed");
}

void TProgramSession::Click(lcl::TPoint client, int button, int repeat) {
  // --sync waits for the pointer to arrive. With origin 10,20, client point 40,90 becomes screen
  // point 50,110.
  Xdotool({"mousemove", "--sync", std::to_string(client_origin_.X + client.X),
           std::to_string(client_origin_.Y + client.Y), "click", "--repeat",
           std::to_string(repeat), "--delay", "40", std::to_string(button)});
}

void TProgramSession::KeysTo(Window window, const std::vector<std::string>& keys) {
  // xdotool key types into the focused window, so the focus is set first.
  display_->Focus(window);
  std::vector<std::string> arguments{"key", "--delay", "50"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Xdotool(arguments);
}

bool TProgramSession::WaitUntil(const std::function<bool()>& condition, Clock::duration timeout) {
  const auto deadline = Clock::now() + timeout;
  // The condition is tried before the deadline, so even a zero timeout checks it once.
  while (!condition()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

std::optional<int> TProgramSession::WaitForExit(Clock::duration timeout) {
  return program_->WaitForExit(timeout);
}

std::optional<int> TProgramSession::Close(Clock::duration timeout) {
  display_->SendDeleteWindow(window_);
  return program_->WaitForExit(timeout);
}

}  // namespace e2e
