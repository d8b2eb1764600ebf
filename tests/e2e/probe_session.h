#pragma once
// A run of the GTK probe (tests/gtk_probe: the test form, whose handlers say
// on standard output that they ran) on an X server of its own.

#include <optional>
#include <string>
#include <vector>

#include "e2e/program_session.h"

namespace e2e {

// The test form's layout (tests/support/test_form.h): the client area's
// place on the screen, and the controls in client coordinates.
inline constexpr lcl::TPoint kProbeOrigin{10, 20};
inline constexpr lcl::TRect kProbeImage{10, 50, 10 + 100, 50 + 80};
inline constexpr lcl::TRect kProbeButton{200, 10, 200 + 60, 10 + 30};
inline constexpr char kProbeCaption[] = "Test";
inline constexpr uint32_t kProbeImageColor = 0x00FF00;  // what the probe fills its image with

std::string ProbePath();

class TProbeSession : public TProgramSession {
 public:
  // The arguments choose what the probe's handlers do. Returns once the
  // window shows the probe's image.
  explicit TProbeSession(const std::vector<std::string>& arguments = {});

  // How many lines of the output so far are exactly `line`.
  int CountLines(const std::string& line) const;
  bool WaitForLines(const std::string& line, int count, Clock::duration timeout = 5s);

  void ClickImage(lcl::TPoint image, int button = 1, int repeat = 1) {
    Click({kProbeImage.Left + image.X, kProbeImage.Top + image.Y}, button, repeat);
  }
  void ClickButton() {
    Click({(kProbeButton.Left + kProbeButton.Right) / 2,
           (kProbeButton.Top + kProbeButton.Bottom) / 2});
  }

  // Another mapped top-level window with the main window's title: the
  // message box that reports a failure.
  std::optional<Window> WaitForMessageBox(Clock::duration timeout = 10s);
  bool WaitUntilNoMessageBox(Clock::duration timeout = 5s);

 private:
  bool ShowsImage();
  std::optional<Window> MessageBox();
};

}  // namespace e2e
