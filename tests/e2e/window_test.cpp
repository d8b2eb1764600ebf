// The window as it opens: its place, title, icon and first picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "e2e/expected_pictures.h"
#include "e2e/game_session.h"

namespace e2e {
namespace {

// Inside the entry's frame, where its text would be.
TScreenshot LevelBoxInterior(const TScreenshot& client) {
  return client.Crop(
      lcl::Rect(kLevelBox.Left + 5, kLevelBox.Top + 5, kLevelBox.Right - 5, kLevelBox.Bottom - 5));
}

using WindowTest = GameTest;

TEST_F(WindowTest, OpensTitledForm1WithItsClientAreaAtItsStoredPlace) {
  TXDisplay& display = Session().Display();
  EXPECT_EQ(display.Title(Session().MainWindow()), "Form1");
  EXPECT_EQ(display.RootPosition(Session().MainWindow()), kClientOrigin);
  EXPECT_EQ(display.Size(Session().MainWindow()), kClientSize);
}

TEST_F(WindowTest, ShowsTheTitlePictureUnscaledOverThePlayAreaAndAnEmptyLevelBox) {
  const TScreenshot client = Session().Client();
  Session().SaveScreen("start");
  const TScreenshot expected = TitlePictureCorner(kTitlePicture.Width(), kTitlePicture.Height());
  EXPECT_EQ(CountDifferences(client.Crop(kTitlePicture), expected, 0), 0);
  EXPECT_TRUE(IsPlain(LevelBoxInterior(client))) << "the level box shows a text";
}

TEST_F(WindowTest, CarriesThe16And32PixelImagesOfTheApplicationIcon) {
  const std::vector<TWindowIcon> icons = Session().Display().Icons(Session().MainWindow());
  for (int32_t size : {16, 32}) {
    const TWindowIcon expected = ApplicationIconImage(size);
    const auto found = std::find_if(icons.begin(), icons.end(), [size](const TWindowIcon& icon) {
      return icon.Width == size && icon.Height == size;
    });
    ASSERT_NE(found, icons.end()) << "no " << size << " pixel icon";
    EXPECT_EQ(found->Pixels, expected.Pixels) << "the " << size << " pixel icon";
  }
}

TEST_F(WindowTest, KeepsEveryControlInPlaceWhenResized) {
  const TScreenshot before = Session().Client();
  const lcl::TPoint grown{kClientSize.X + 200, kClientSize.Y + 100};
  Session().Display().Resize(Session().MainWindow(), grown.X, grown.Y);
  // Time for GTK to lay the window out anew and repaint it.
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(Session().Display().Size(Session().MainWindow()), grown);
  EXPECT_EQ(Session().Client(), before);
}

// Presses on the title picture reach no handler, and the clock is stopped.
TEST_F(WindowTest, StaysStillUntilStartedWhateverIsPressedOnThePicture) {
  const TScreenshot before = Session().Client();
  Session().ClickPlayArea({251, 15});
  Session().ClickPlayArea({200, 300});
  Session().Click({kPlayArea.Left + 100, kPlayArea.Top + 100}, 3);
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(Session().Client(), before);
}

}  // namespace
}  // namespace e2e
