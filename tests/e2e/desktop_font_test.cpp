// The desktop's font setting: the end-of-game text follows its family, the
// controls keep the fonts of the stored layout.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <thread>

#include "e2e/expected_pictures.h"
#include "e2e/game_session.h"
#include "platform/graphics/screen_resolution.h"
#include "support/reference_board.h"

namespace e2e {
namespace {

// Where "prehral si" is written, in play-area pixels.
constexpr lcl::TRect kEndTextArea{85, 250, 400, 320};

// A gtkrc that sets the desktop's font, as a user's ~/.gtkrc-2.0 would.
class TFontSettingFile {
 public:
  explicit TFontSettingFile(const std::string& font_name) : path_(TemporaryPath("gtkrc")) {
    std::ofstream(path_) << "gtk-font-name = \"" << font_name << "\"\n";
  }
  ~TFontSettingFile() { std::remove(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The play area of a game lost without presses, drawn as the game draws it,
// with the end text in the given family at the given resolution: the empty
// board, circle 1 at its last centre (251, 565), then "prehral si".
TScreenshot LostBoardIn(const std::string& family, double dots_per_inch) {
  const double resolution = lcl::ScreenResolution();
  lcl::SetScreenResolution(dots_per_inch);
  ReferenceBoard board;
  board.Circle(251, 565).EndText("prehral si", family);
  lcl::SetScreenResolution(resolution);
  return ShotOf(board.Surface(), kPlayArea.Width(), kPlayArea.Height());
}

TScreenshot PlayAreaAfterTheLoss(TGameSession& session) {
  session.ClickStart();
  if (!session.WaitForBoard()) return {};
  if (!TGameSession::WaitUntil(
          [&] { return session.PlayArea().Count(kEndTextArea, kWhite) > 100; }, 60s))
    return {};
  std::this_thread::sleep_for(300ms);  // the repaint of the losing tick is through
  return session.PlayArea();
}

// Both runs at once, each on its own X server.
TEST(DesktopFontTest, TheEndTextIsInTheSettingsFamilyAndTheButtonKeepsItsFont) {
  const TFontSettingFile setting("DejaVu Serif 10");
  TSessionOptions with_setting;
  with_setting.environment["GTK2_RC_FILES"] = setting.Path();
  TGameSession plain;
  TGameSession serif(with_setting);
  EXPECT_EQ(CountDifferences(serif.Client().Crop(kButton), plain.Client().Crop(kButton), 0), 0)
      << "the button's caption changed with the desktop's font";

  const TScreenshot lost = PlayAreaAfterTheLoss(serif);
  ASSERT_EQ(lost.Width(), kPlayArea.Width()) << "the game was not lost";
  serif.SaveScreen("loss-in-dejavu-serif");
  const double dots_per_inch = serif.Display().VerticalResolution();
  const TScreenshot in_serif = LostBoardIn("DejaVu Serif", dots_per_inch);
  ASSERT_GT(CountDifferences(in_serif, LostBoardIn("Sans", dots_per_inch), 64), 1000)
      << "the two families look alike";
  EXPECT_EQ(CountDifferences(lost, in_serif, 0), 0);
}

}  // namespace
}  // namespace e2e
