#include "e2e/game_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <stdexcept>
#include <thread>

#include "e2e/board_view.h"
#include "e2e/xdotool.h"

namespace e2e {
namespace {

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// Before its first paint the window shows its plain background.
bool HasContent(const TScreenshot& shot) {
  std::set<uint32_t> colors;
  for (int32_t y = 0; y < shot.Height() && colors.size() < 2; y += 7) {
    for (int32_t x = 0; x < shot.Width() && colors.size() < 2; x += 7) colors.insert(shot.At(x, y));
  }
  return colors.size() >= 2;
}

}  // namespace

std::string GamePath() { return std::string(BINARY_DIR) + "/project1"; }

std::string ScreensDirectory() {
  const std::string directory = std::string(BINARY_DIR) + "/e2e-screens";
  mkdir(directory.c_str(), 0755);
  return directory;
}

TGameSession::TGameSession(const TSessionOptions& options)
    : output_path_(TemporaryPath("game.log")) {
  if (!IsExecutable(GamePath())) {
    throw std::runtime_error("the game is not built: " + GamePath() +
                             " (build the target project1)");
  }
  server_ = std::make_unique<TXServer>(options.screen_depth);
  display_ = std::make_unique<TXDisplay>(server_->DisplayName());
  std::vector<std::string> argv{GamePath()};
  argv.insert(argv.end(), options.arguments.begin(), options.arguments.end());
  TEnvironment environment = options.environment;
  environment["DISPLAY"] = server_->DisplayName();
  game_ = std::make_unique<TChildProcess>(argv, environment, output_path_);
  const std::optional<Window> window = display_->FindWindow("Form1", 30s);
  if (!window)
    throw std::runtime_error("no window titled Form1 came up; game output:\n" + GameOutput());
  window_ = *window;
  if (!WaitUntil([this] { return HasContent(Client().Crop(kTitlePicture)); }, 10s)) {
    throw std::runtime_error("the window was never painted");
  }
}

TGameSession::~TGameSession() {
  game_.reset();
  display_.reset();
  server_.reset();
  unlink(output_path_.c_str());
}

std::string TGameSession::GameOutput() const { return ReadFile(output_path_); }

TScreenshot TGameSession::Client() {
  return display_->Capture(
      lcl::Bounds(kClientOrigin.X, kClientOrigin.Y, kClientSize.X, kClientSize.Y));
}

TScreenshot TGameSession::PlayArea() {
  return display_->Capture(lcl::Bounds(kClientOrigin.X + kPlayArea.Left,
                                       kClientOrigin.Y + kPlayArea.Top, kPlayArea.Width(),
                                       kPlayArea.Height()));
}

void TGameSession::SaveScreen(const std::string& name) {
  const std::string path = ScreensDirectory() + "/" + name + ".png";
  EXPECT_TRUE(Client().SavePng(path)) << "cannot write " << path;
}

void TGameSession::Xdotool(std::vector<std::string> arguments) {
  RunXdotool(server_->DisplayName(), std::move(arguments));
}

void TGameSession::Click(lcl::TPoint client, int button) {
  Xdotool({"mousemove", "--sync", std::to_string(kClientOrigin.X + client.X),
           std::to_string(kClientOrigin.Y + client.Y), "click", std::to_string(button)});
}

void TGameSession::Keys(const std::vector<std::string>& keys) {
  display_->Focus(window_);
  std::vector<std::string> arguments{"key", "--delay", "50"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Xdotool(arguments);
}

bool TGameSession::WaitUntil(const std::function<bool()>& condition, Clock::duration timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!condition()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

bool TGameSession::WaitForBoard(Clock::duration timeout) {
  return WaitUntil([this] { return TBoardView(PlayArea()).ShowsGrid(); }, timeout);
}

std::optional<lcl::TPoint> TGameSession::WaitForCircle(
    const std::function<bool(lcl::TPoint)>& condition, Clock::duration timeout) {
  std::optional<lcl::TPoint> found;
  WaitUntil(
      [&] {
        const TBoardView board(PlayArea());
        found = board.ShowsGrid() ? board.CircleCentre() : std::nullopt;
        return found && condition(*found);
      },
      timeout);
  return found && condition(*found) ? found : std::nullopt;
}

std::optional<int> TGameSession::Close(Clock::duration timeout) {
  display_->SendDeleteWindow(window_);
  return game_->WaitForExit(timeout);
}

void GameTest::SetUp() { session_ = std::make_unique<TGameSession>(); }

}  // namespace e2e
