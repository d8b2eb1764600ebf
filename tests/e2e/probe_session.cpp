#include "e2e/probe_session.h"

#include <unistd.h>

#include <sstream>
#include <stdexcept>

#include "e2e/xdotool.h"

namespace e2e {

std::string ProbePath() { return std::string(BINARY_DIR) + "/gtk_probe"; }

TProbeSession::TProbeSession(const std::vector<std::string>& arguments)
    : output_path_(TemporaryPath("probe.log")) {
  server_ = std::make_unique<TXServer>();
  display_ = std::make_unique<TXDisplay>(server_->DisplayName());
  std::vector<std::string> argv{ProbePath()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  probe_ = std::make_unique<TChildProcess>(argv, TEnvironment{{"DISPLAY", server_->DisplayName()}},
                                           output_path_);
  const std::optional<Window> window = display_->FindWindow(kProbeCaption, 30s);
  if (!window) {
    throw std::runtime_error("no window titled " + std::string(kProbeCaption) +
                             " came up; probe output:\n" + Output());
  }
  window_ = *window;
  if (!TGameSession::WaitUntil([this] { return ShowsImage(); }, 10s))
    throw std::runtime_error("the probe's image was never painted");
}

TProbeSession::~TProbeSession() {
  probe_.reset();
  display_.reset();
  server_.reset();
  unlink(output_path_.c_str());
}

bool TProbeSession::ShowsImage() {
  const lcl::TRect image = lcl::Bounds(0, 0, kProbeImage.Width(), kProbeImage.Height());
  const TScreenshot shot = display_->Capture(lcl::Bounds(kProbeOrigin.X + kProbeImage.Left,
                                                         kProbeOrigin.Y + kProbeImage.Top,
                                                         image.Width(), image.Height()));
  return shot.Count(image, kProbeImageColor) == image.Width() * image.Height();
}

std::string TProbeSession::Output() const { return ReadFile(output_path_); }

int TProbeSession::CountLines(const std::string& line) const {
  std::istringstream output(Output());
  int count = 0;
  for (std::string read; std::getline(output, read);) count += read == line ? 1 : 0;
  return count;
}

bool TProbeSession::WaitForLines(const std::string& line, int count, Clock::duration timeout) {
  return TGameSession::WaitUntil([&] { return CountLines(line) >= count; }, timeout);
}

void TProbeSession::Click(lcl::TPoint client, int button, int repeat) {
  RunXdotool(server_->DisplayName(),
             {"mousemove", "--sync", std::to_string(kProbeOrigin.X + client.X),
              std::to_string(kProbeOrigin.Y + client.Y), "click", "--repeat",
              std::to_string(repeat), "--delay", "40", std::to_string(button)});
}

void TProbeSession::Keys(Window window, const std::vector<std::string>& keys) {
  display_->Focus(window);
  std::vector<std::string> arguments{"key", "--delay", "50"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  RunXdotool(server_->DisplayName(), arguments);
}

std::optional<Window> TProbeSession::MessageBox() {
  for (Window window : display_->WindowsTitled(kProbeCaption))
    if (window != window_) return window;
  return std::nullopt;
}

std::optional<Window> TProbeSession::WaitForMessageBox(Clock::duration timeout) {
  std::optional<Window> box;
  TGameSession::WaitUntil(
      [&] {
        box = MessageBox();
        return box.has_value();
      },
      timeout);
  return box;
}

bool TProbeSession::WaitUntilNoMessageBox(Clock::duration timeout) {
  return TGameSession::WaitUntil([&] { return !MessageBox(); }, timeout);
}

std::optional<int> TProbeSession::WaitForExit(Clock::duration timeout) {
  return probe_->WaitForExit(timeout);
}

std::optional<int> TProbeSession::Close(Clock::duration timeout) {
  display_->SendDeleteWindow(window_);
  return probe_->WaitForExit(timeout);
}

}  // namespace e2e
