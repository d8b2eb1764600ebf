#pragma once
// A run of the built game on an X server of its own, and what a test does
// with it: find its window, look at it, click and type, close it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/screenshot.h"
#include "e2e/x_display.h"
#include "e2e/x_server.h"

namespace e2e {

// Where the window's client area and its controls lie, in client coordinates.
inline constexpr lcl::TPoint kClientOrigin{750, 163};
inline constexpr lcl::TPoint kClientSize{596, 1005};
inline constexpr lcl::TRect kPlayArea{64, 304, 64 + 463, 304 + 568};
inline constexpr lcl::TRect kTitlePicture{64, 304, 64 + 465, 304 + 608};
inline constexpr lcl::TRect kButton{408, 200, 408 + 121, 200 + 81};
inline constexpr lcl::TRect kLevelBox{64, 240, 64 + 160, 240 + 38};

std::string GamePath();
std::string ScreensDirectory();  // made on first use

// How a session runs the game; the defaults are a plain run.
struct TSessionOptions {
  std::vector<std::string> arguments;
  TEnvironment environment;  // besides DISPLAY, which names the session's server
  int screen_depth = 24;
};

class TGameSession {
 public:
  explicit TGameSession(const TSessionOptions& options = {});
  ~TGameSession();

  Window GameWindow() const { return window_; }
  TXDisplay& Display() { return *display_; }
  std::string GameOutput() const;

  TScreenshot Client();
  TScreenshot PlayArea();
  void SaveScreen(const std::string& name);  // the client area, into ScreensDirectory()

  // Input goes through xdotool, which sends it with the XTEST extension as
  // if it came from the devices. Positions are client coordinates.
  void Click(lcl::TPoint client, int button = 1);
  void ClickPlayArea(lcl::TPoint play_area, int button = 1) {
    Click({kPlayArea.Left + play_area.X, kPlayArea.Top + play_area.Y}, button);
  }
  void ClickStart() {
    Click({(kButton.Left + kButton.Right) / 2, (kButton.Top + kButton.Bottom) / 2});
  }
  void Keys(const std::vector<std::string>& keys);  // with the keyboard focus on the window

  // Polls the condition every 20 ms; true as soon as it holds.
  static bool WaitUntil(const std::function<bool()>& condition, Clock::duration timeout);
  // Waits until the play area shows the board's grid: the title picture is gone.
  bool WaitForBoard(Clock::duration timeout = 10s);
  // Waits for a frame of the play area with a falling circle whose centre
  // meets the condition, and returns that centre.
  std::optional<lcl::TPoint> WaitForCircle(const std::function<bool(lcl::TPoint)>& condition,
                                           Clock::duration timeout);

  // Closes the window as a window manager would; the game's exit status if it
  // ended within the timeout.
  std::optional<int> Close(Clock::duration timeout = 10s);

 private:
  void Xdotool(std::vector<std::string> arguments);

  std::unique_ptr<TXServer> server_;
  std::unique_ptr<TXDisplay> display_;
  std::string output_path_;
  std::unique_ptr<TChildProcess> game_;
  Window window_ = 0;
};

// A fixture that runs the game without arguments for each test.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { session_.reset(); }
  TGameSession& Session() { return *session_; }

 private:
  std::unique_ptr<TGameSession> session_;
};

}  // namespace e2e
