#pragma once
// A run of the built game on an X server of its own, and what a test does
// with it: look at its window, click on its controls and its play area.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/program_session.h"
#include "e2e/screenshot.h"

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

class TGameSession : public TProgramSession {
 public:
  // Returns once the window has been painted.
  explicit TGameSession(const TSessionOptions& options = {});

  TScreenshot Client();
  TScreenshot PlayArea();
  void SaveScreen(const std::string& name);  // the client area, into ScreensDirectory()

  void ClickPlayArea(lcl::TPoint play_area, int button = 1) {
    Click({kPlayArea.Left + play_area.X, kPlayArea.Top + play_area.Y}, button);
  }
  void ClickStart() {
    Click({(kButton.Left + kButton.Right) / 2, (kButton.Top + kButton.Bottom) / 2});
  }

  // Waits until the play area shows the board's grid: the title picture is gone.
  bool WaitForBoard(Clock::duration timeout = 10s);
  // Waits for a frame of the play area with a falling circle whose centre
  // meets the condition, and returns that centre.
  std::optional<lcl::TPoint> WaitForCircle(const std::function<bool(lcl::TPoint)>& condition,
                                           Clock::duration timeout);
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
