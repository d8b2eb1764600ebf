/*
 * Runs the game and watches its window: the constructor waits until the title picture shows two
 * colours, Client and PlayArea capture screen rectangles offset by kClientOrigin, and the waits
 * poll PlayArea frames through TBoardView. GameTest builds a new session for each test.
 */
#include "e2e/game_session.h"

#include <sys/stat.h>

#include <set>
#include <stdexcept>

#include "e2e/board_view.h"

namespace e2e {
namespace {

// Before its first paint the window shows its plain background.
bool HasContent(const TScreenshot& shot) {
  // Samples every seventh pixel each way and stops at the second colour, so the title picture's
  // 465 by 608 takes at most 67 by 87 samples.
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
  // This runs on each save, and the error from a directory that already exists is ignored.
  mkdir(directory.c_str(), 0755);
  return directory;
}

TGameSession::TGameSession(const TSessionOptions& options)
    : TProgramSession(GamePath(), "Form1", kClientOrigin, options) {
  if (!WaitUntil([this] { return HasContent(Client().Crop(kTitlePicture)); }, 10s)) {
    throw std::runtime_error("the window was never painted");
  }
}

TScreenshot TGameSession::Client() {
  return Display().Capture(
      lcl::Bounds(kClientOrigin.X, kClientOrigin.Y, kClientSize.X, kClientSize.Y));
}

TScreenshot TGameSession::PlayArea() {
  return Display().Capture(lcl::Bounds(kClientOrigin.X + kPlayArea.Left,
                                       kClientOrigin.Y + kPlayArea.Top, kPlayArea.Width(),
                                       kPlayArea.Height()));
}

void TGameSession::SaveScreen(const std::string& name) {
  const std::string path = ScreensDirectory() + "/" + name + ".png";
  EXPECT_TRUE(Client().SavePng(path)) << "cannot write " << path;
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
  // After a timeout, found still holds the last frame's centre, which may not meet the condition,
  // so the condition is tested again.
  return found && condition(*found) ? found : std::nullopt;
}

void GameTest::SetUp() { session_ = std::make_unique<TGameSession>(); }

}  // namespace e2e
