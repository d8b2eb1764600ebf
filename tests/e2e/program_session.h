#pragma once
// A run of one of our programs on an X server of its own: its window found
// by its title, its output kept, input sent to it as if from the devices,
// and its end.

#include <X11/Xlib.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/x_display.h"
#include "e2e/x_server.h"
#include "platform/graphics/rect.h"

namespace e2e {

// How a session runs its program; the defaults are a plain run.
struct TSessionOptions {
  std::vector<std::string> arguments;
  TEnvironment environment;  // besides DISPLAY, which names the session's server
  int screen_depth = 24;
};

class TProgramSession {
 public:
  // Starts the program and returns once a top-level window with the title is
  // mapped, its client area at client_origin on the screen. Throws
  // std::runtime_error, with what the program said, when it is not built or
  // no such window comes.
  TProgramSession(const std::string& path, const std::string& title, lcl::TPoint client_origin,
                  const TSessionOptions& options);
  ~TProgramSession();
  TProgramSession(const TProgramSession&) = delete;
  TProgramSession& operator=(const TProgramSession&) = delete;

  Window MainWindow() const { return window_; }
  TXDisplay& Display() { return *display_; }
  std::string Output() const;  // standard output and error so far

  // Input goes through xdotool, which sends it with the XTEST extension as
  // if it came from the devices. Positions are client coordinates of the
  // main window; repeated presses come 40 ms apart.
  void Click(lcl::TPoint client, int button = 1, int repeat = 1);
  // Gives the window the keyboard focus and types the keys (xdotool names
  // such as "Tab" or "alt+o").
  void KeysTo(Window window, const std::vector<std::string>& keys);
  void Keys(const std::vector<std::string>& keys) { KeysTo(window_, keys); }

  // Polls the condition every 20 ms; true as soon as it holds.
  static bool WaitUntil(const std::function<bool()>& condition, Clock::duration timeout);

  // The exit status once the program has ended within the timeout.
  std::optional<int> WaitForExit(Clock::duration timeout);
  // Closes the main window as a window manager would, and waits for the end.
  std::optional<int> Close(Clock::duration timeout = 10s);

 private:
  void Xdotool(std::vector<std::string> arguments);

  lcl::TPoint client_origin_;
  std::unique_ptr<TXServer> server_;
  std::unique_ptr<TXDisplay> display_;
  std::string output_path_;
  std::unique_ptr<TChildProcess> program_;
  Window window_ = 0;
};

}  // namespace e2e
