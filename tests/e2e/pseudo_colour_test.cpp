// The game on an 8-bit PseudoColor screen, whose windows hold colormap
// indices rather than colours: its pictures have to go through the colormap.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "e2e/expected_pictures.h"
#include "e2e/game_session.h"

namespace e2e {
namespace {

TSessionOptions EightBitScreen() {
  TSessionOptions options;
  options.screen_depth = 8;
  return options;
}

// The screen has too few colours for the title picture, which is dithered;
// it is compared square by square, by the mean colour of each. Dithered, the
// means come within a few steps of the picture's; pixels sent to the screen
// unconverted miss them by far more than the tolerance in nearly every square.
constexpr int32_t kSquare = 16;
constexpr int kDitherTolerance = 24;

uint32_t MeanColour(const TScreenshot& shot, int32_t left, int32_t top) {
  std::array<uint32_t, 3> sums{};
  for (int32_t y = top; y < top + kSquare; ++y) {
    for (int32_t x = left; x < left + kSquare; ++x) {
      for (int channel = 0; channel < 3; ++channel)
        sums[channel] += shot.At(x, y) >> (8 * channel) & 0xFF;
    }
  }
  uint32_t mean = 0;
  for (int channel = 0; channel < 3; ++channel)
    mean |= sums[channel] / (kSquare * kSquare) << (8 * channel);
  return mean;
}

TScreenshot MeanColours(const TScreenshot& shot) {
  TScreenshot means(shot.Width() / kSquare, shot.Height() / kSquare);
  for (int32_t y = 0; y < means.Height(); ++y) {
    for (int32_t x = 0; x < means.Width(); ++x)
      means.At(x, y) = MeanColour(shot, x * kSquare, y * kSquare);
  }
  return means;
}

TEST(PseudoColourTest, ShowsTheTitlePicture) {
  TGameSession session(EightBitScreen());
  const TScreenshot shown = MeanColours(session.Client().Crop(kTitlePicture));
  const TScreenshot expected =
      MeanColours(TitlePictureCorner(kTitlePicture.Width(), kTitlePicture.Height()));
  EXPECT_EQ(CountDifferences(shown, expected, kDitherTolerance), 0)
      << "squares off the picture, of " << shown.Width() * shown.Height();
  session.SaveScreen("pseudo-colour-title");
}

// Only what the pictures paint goes through the colormap: the window's own
// background, here the strips above the controls and below the title picture,
// keeps the colour it has on a true-colour screen, as near as the screen's
// colours come to it.
constexpr int kNearestColourTolerance = 32;

TEST(PseudoColourTest, LeavesTheWindowBackgroundAroundThePicturesAlone) {
  TGameSession true_colour;
  TGameSession pseudo_colour(EightBitScreen());
  const TScreenshot expected = true_colour.Client();
  const TScreenshot shown = pseudo_colour.Client();
  for (const lcl::TRect& strip : {lcl::Rect(0, 0, kClientSize.X, kButton.Top),
                                  lcl::Rect(0, kTitlePicture.Bottom, kClientSize.X, kClientSize.Y)})
    EXPECT_EQ(CountDifferences(shown.Crop(strip), expected.Crop(strip), kNearestColourTolerance), 0)
        << "from y " << strip.Top;
}

// Red and black are exact colours of the screen's colormap: the board shows
// them undithered.
TEST(PseudoColourTest, ShowsTheRedBoardWithItsGridAndCircle1FallingAfterTheStart) {
  TGameSession session(EightBitScreen());
  session.ClickStart();
  ASSERT_TRUE(session.WaitForBoard()) << "the board with its grid never showed";
  const std::optional<lcl::TPoint> circle =
      session.WaitForCircle([](lcl::TPoint centre) { return centre.Y > 20; }, 5s);
  ASSERT_TRUE(circle) << "no falling circle showed";
  EXPECT_LE(std::abs(circle->X - 251), 2) << "circle 1 at x " << circle->X;
  session.SaveScreen("pseudo-colour-board");
}

}  // namespace
}  // namespace e2e
