#pragma once
// A run of the GTK probe (tests/gtk_probe: the test form, whose handlers say
// on standard output that they ran) on an X server of its own.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/game_session.h"  // for its X server, display, child process and WaitUntil

namespace e2e {

// The test form's layout (tests/support/test_form.h): the client area's
// place on the screen, and the controls in client coordinates.
inline constexpr lcl::TPoint kProbeOrigin{10, 20};
inline constexpr lcl::TRect kProbeImage{10, 50, 10 + 100, 50 + 80};
inline constexpr lcl::TRect kProbeButton{200, 10, 200 + 60, 10 + 30};
inline constexpr char kProbeCaption[] = "Test";
inline constexpr uint32_t kProbeImageColor = 0x00FF00;  // what the probe fills its image with

std::string ProbePath();

class TProbeSession {
 public:
  // The arguments choose what the probe's handlers do. Returns once the
  // window shows the probe's image.
  explicit TProbeSession(const std::vector<std::string>& arguments = {});
  ~TProbeSession();

  Window MainWindow() const { return window_; }
  TXDisplay& Display() { return *display_; }
  std::string Output() const;
  // How many lines of the output so far are exactly `line`.
  int CountLines(const std::string& line) const;
  bool WaitForLines(const std::string& line, int count, Clock::duration timeout = 5s);

  // Presses and releases the button `repeat` times, 40 ms apart, at a client
  // position.
  void Click(lcl::TPoint client, int button = 1, int repeat = 1);
  void ClickImage(lcl::TPoint image, int button = 1, int repeat = 1) {
    Click({kProbeImage.Left + image.X, kProbeImage.Top + image.Y}, button, repeat);
  }
  void ClickButton() {
    Click({(kProbeButton.Left + kProbeButton.Right) / 2,
           (kProbeButton.Top + kProbeButton.Bottom) / 2});
  }
  // Gives the window the keyboard focus and types the keys (xdotool names:
  // "alt+o").
  void Keys(Window window, const std::vector<std::string>& keys);

  // Another mapped top-level window with the main window's title: the
  // message box that reports a failure.
  std::optional<Window> WaitForMessageBox(Clock::duration timeout = 10s);
  bool WaitUntilNoMessageBox(Clock::duration timeout = 5s);

  std::optional<int> WaitForExit(Clock::duration timeout);
  // Closes the main window as a window manager would.
  std::optional<int> Close(Clock::duration timeout = 10s);

 private:
  bool ShowsImage();
  std::optional<Window> MessageBox();

  std::unique_ptr<TXServer> server_;
  std::unique_ptr<TXDisplay> display_;
  std::string output_path_;
  std::unique_ptr<TChildProcess> probe_;
  Window window_ = 0;
};

}  // namespace e2e
