/*
 * Runs the GTK probe with chosen arguments and reads back what it did. The constructor waits until
 * the image rectangle is filled with kProbeImageColor. Line counts reread the whole output on each
 * call. A message box is any second window with the probe's caption.
 */
#include "e2e/probe_session.h"

#include <sstream>
#include <stdexcept>

#include "e2e/screenshot.h"

namespace e2e {

namespace {

TSessionOptions WithArguments(const std::vector<std::string>& arguments) {
  TSessionOptions options;
  options.arguments = arguments;
  return options;
}

}  // namespace

std::string ProbePath() { return std::string(BINARY_DIR) + "/gtk_probe"; }

TProbeSession::TProbeSession(const std::vector<std::string>& arguments)
    : TProgramSession(ProbePath(), kProbeCaption, kProbeOrigin,
                      WithArguments(arguments)) {
  if (!WaitUntil([this] { return ShowsImage(); }, 10s))
    throw std::runtime_error("the probe's image was never painted");
}

bool TProbeSession::ShowsImage() {
  // The image in the capture's own coordinates: each of its 100 by 80 = 8000 pixels must have the
  // fill colour.
  const lcl::TRect image = lcl::Bounds(0, 0, kProbeImage.Width(), kProbeImage.Height());
  const TScreenshot shot = Display().Capture(lcl::Bounds(kProbeOrigin.X + kProbeImage.Left,
                                                         kProbeOrigin.Y + kProbeImage.Top,
                                                         image.Width(), image.Height()));
  return shot.Count(image, kProbeImageColor) == image.Width() * image.Height();
}

int TProbeSession::CountLines(const std::string& line) const {
  std::istringstream output(Output());
  int count = 0;
  // getline drops the newline, so only the exact text matches, and a last line without a newline
  // still counts.
  for (std::string read; std::getline(output, read);) count += read == line ? 1 : 0;
  return count;
}

bool TProbeSession::WaitForLines(const std::string& line, int count, Clock::duration timeout) {
  return WaitUntil([&] { return CountLines(line) >= count; }, timeout);
}

std::optional<Window> TProbeSession::MessageBox() {
  // The first listed window with the caption that is not the main window is taken.
  for (Window window : Display().WindowsTitled(kProbeCaption))
    if (window != MainWindow()) return window;
  return std::nullopt;
}

std::optional<Window> TProbeSession::WaitForMessageBox(Clock::duration timeout) {
  std::optional<Window> box;
  WaitUntil(
      [&] {
        box = MessageBox();
        return box.has_value();
      },
      timeout);
  return box;
}

bool TProbeSession::WaitUntilNoMessageBox(Clock::duration timeout) {
  return WaitUntil([&] { return !MessageBox(); }, timeout);
}

}  // namespace e2e
