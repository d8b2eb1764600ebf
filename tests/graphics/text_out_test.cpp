// TextOut: glyphs alone, in the font's colour and size, with the top of the
// line at the given point.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graphics/canvas_fixture.h"
#include "platform/graphics/desktop_font_family.h"
#include "platform/graphics/text_painter.h"
#include "support/pixels.h"

using lcl::TRect;

namespace {

// Each test starts on a red board with a white font 50 high, so any non-red pixel was drawn by the
// text.
class TextOnBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    board.Clear(lcl::clRed);
    board.canvas.Font.Color = lcl::clWhite;
    board.canvas.Font.Height = 50;
  }
  // The bounds of the pixels that the text changed.
  TRect Write(int32_t x, int32_t y, const std::string& text) {
    // Write finds the changed area by comparing whole-board snapshots from before and after the
    // call.
    const Snapshot before(board.surface);
    board.canvas.TextOut(x, y, text);
    return DifferenceBounds(before, Snapshot(board.surface));
  }
  // The tests below take the default board as 463 by 568 pixels.
  CanvasOnSurface board;
};

TEST_F(TextOnBoard, EndOfGameTextShowsWhiteLettersWithTheBoardBetweenThem) {
  const TRect changed = Write(85, 250, "vyhral si");
  const Snapshot after(board.surface);
  // Over 400 whitish pixels mean letters were drawn; over a third of the bounds still red means
  // only the glyphs were painted, with no background box filled behind them.
  EXPECT_GT(CountWhitish(after, changed), 400);
  int red_inside = 0;
  for (int32_t y = changed.Top; y < changed.Bottom; ++y)
    for (int32_t x = changed.Left; x < changed.Right; ++x) red_inside += after.At(x, y) == lcl::clRed;
  EXPECT_GT(red_inside, changed.Width() * changed.Height() / 3);
  EXPECT_GE(changed.Top, 250);
  // The changed area must start within half an em (67 / 2) below y, which places the top of the
  // line at y rather than its baseline.
  EXPECT_LT(changed.Top, 250 + 67 / 2);
  EXPECT_GE(changed.Left, 85);
  EXPECT_GT(changed.Width(), 150);   // nine letters of an em near 67 pixels
  EXPECT_LT(changed.Height(), 100);  // one line
}

TEST_F(TextOnBoard, PositivePointHeightAndTheSameSizeInPixelsGiveTheSameLetters) {
  const TRect in_points = Write(20, 20, "Hg");
  board.Clear(lcl::clRed);
  // 50 points × 96 / 72 is about 66.7 pixels, so letters at -67 must match those at Height 50
  // within one pixel.
  board.canvas.Font.Height = -67;  // 50 points at 96 dots per inch
  const TRect in_pixels = Write(20, 20, "Hg");
  EXPECT_NEAR(in_points.Height(), in_pixels.Height(), 1);
  EXPECT_NEAR(in_points.Width(), in_pixels.Width(), 1);
}

TEST_F(TextOnBoard, HeightZeroIsTenPoints) {
  board.canvas.Font.Height = 0;
  const TRect default_size = Write(20, 20, "Hg");
  board.Clear(lcl::clRed);
  // A height of 0 must draw exactly like a height of 10, down to the same changed bounds.
  board.canvas.Font.Height = 10;
  EXPECT_EQ(Write(20, 20, "Hg"), default_size);
}

TEST_F(TextOnBoard, BoldLettersAreHeavier) {
  Write(20, 20, "vyhral si");
  const int regular = CountWhitish(Snapshot(board.surface), TRect{0, 0, 463, 568});
  board.Clear(lcl::clRed);
  board.canvas.Font.Style.Include(lcl::fsBold);
  Write(20, 20, "vyhral si");
  // Bold must raise the count of whitish pixels by more than a fifth (regular × 6 / 5).
  EXPECT_GT(CountWhitish(Snapshot(board.surface), TRect{0, 0, 463, 568}), regular * 6 / 5);
}

// Sets the desktop's font family for one test and puts the old one back.
class DesktopFamily {
 public:
  // Saves the old family before setting the new one; the destructor puts it back when the test
  // leaves scope, so later tests see the same desktop family.
  explicit DesktopFamily(const std::string& family) : old_(lcl::DesktopFontFamily()) {
    lcl::SetDesktopFontFamily(family);
  }
  ~DesktopFamily() { lcl::SetDesktopFontFamily(old_); }

 private:
  std::string old_;
};

TEST_F(TextOnBoard, AnEmptyNameIsDrawnInTheDesktopsFamily) {
  // Each drawing starts from a cleared board, so two snapshots differ only where the text differs;
  // an empty DifferenceBounds means identical pictures.
  const auto drawn_in = [this](const std::string& name) {
    board.Clear(lcl::clRed);
    board.canvas.Font.Name = name;
    board.canvas.TextOut(85, 250, "prehral si");
    return Snapshot(board.surface);
  };
  // The test assumes the desktop family starts out as Sans.
  EXPECT_EQ(lcl::DesktopFontFamily(), "Sans");
  EXPECT_EQ(DifferenceBounds(drawn_in(""), drawn_in("Sans")), TRect{});
  const DesktopFamily serif("DejaVu Serif");
  const Snapshot empty_name = drawn_in("");
  EXPECT_EQ(DifferenceBounds(empty_name, drawn_in("DejaVu Serif")), TRect{});
  // Serif must really differ from Sans, or the two checks above would prove nothing.
  EXPECT_NE(DifferenceBounds(empty_name, drawn_in("Sans")), TRect{});
  // With no desktop family named, an empty name still draws the same as it did under DejaVu Serif.
  lcl::SetDesktopFontFamily("");  // a desktop that names no family
  EXPECT_EQ(DifferenceBounds(drawn_in(""), empty_name), TRect{});
}

TEST_F(TextOnBoard, TextPastTheEdgesIsCutOffAndReportedWithinTheSurface) {
  // One start point lies past the top-left corner; the other lies so near the bottom-right that
  // the text runs past it.
  for (const auto& [x, y] : {std::pair{-60, -30}, {430, 540}}) {
    board.Clear(lcl::clRed);
    const TRect changed = Write(x, y, "prehral si");
    ASSERT_GT(changed.Width(), 0) << x << ", " << y;
    // One TextOut must report exactly one area, clipped to the 463 by 568 board and still covering
    // every changed pixel.
    ASSERT_EQ(board.changes.size(), 1u);
    const TRect reported = board.changes[0];
    EXPECT_TRUE(reported.Left >= 0 && reported.Top >= 0 && reported.Right <= 463 && reported.Bottom <= 568);
    EXPECT_TRUE(reported.Left <= changed.Left && reported.Top <= changed.Top &&
                reported.Right >= changed.Right && reported.Bottom >= changed.Bottom);
  }
}

TEST_F(TextOnBoard, DamagedTextIsDrawnWithoutFault) {
  // Six bytes with invalid UTF-8 and a NUL; the length is passed explicitly so that the NUL and
  // the bytes after it stay in the string.
  const TRect changed = Write(20, 20, std::string("a\xff\xfe\0b\xc3", 6));
  EXPECT_GT(changed.Width(), 0);
}

// high picks the channel that the font colour must make strong, low the one that must stay dark.
struct TextColour {
  const char* name;
  lcl::TColor color;  // 0x00BBGGRR
  uint8_t (*high)(lcl::TColor);
  uint8_t (*low)(lcl::TColor);
  friend void PrintTo(const TextColour& c, std::ostream* os) { *os << c.name; }
};

class TextColourTest : public ::testing::TestWithParam<TextColour> {};

TEST_P(TextColourTest, LettersTakeTheFontColourByItsChannels) {
  CanvasOnSurface area;
  area.Clear(lcl::clBlack);
  area.canvas.Font.Color = GetParam().color;
  area.canvas.Font.Height = 50;
  area.canvas.TextOut(20, 20, "vyhral si");
  const Snapshot after(area.surface);
  int strongest = 0, other = 0;
  // The maxima are taken over the whole black board, so only the text can raise them.
  for (const lcl::TColor c : after.colors) {
    strongest = std::max<int>(strongest, GetParam().high(c));
    other = std::max<int>(other, GetParam().low(c));
  }
  EXPECT_GT(strongest, 200);
  EXPECT_LT(other, 30);
}

// In the 0x00BBGGRR layout 0x0000FF is pure red and 0xFF0000 pure blue.
INSTANTIATE_TEST_SUITE_P(Colours, TextColourTest,
                         ::testing::Values(TextColour{"red", 0x0000FF, lcl::RedOf, lcl::BlueOf},
                                           TextColour{"blue", 0xFF0000, lcl::BlueOf, lcl::RedOf}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontPixelSize, FollowsTheHeightRules) {
  const struct {
    int32_t height;
    double pixels;
  } cases[] = {{0, 40.0 / 3}, {50, 200.0 / 3}, {-20, 20}, {-67, 67}, {2147483647, 65536}};
  for (const auto& c : cases) {
    lcl::TFont font;
    font.Height = c.height;
    EXPECT_NEAR(lcl::FontPixelSize(font), c.pixels, 1e-9) << c.height;
  }
}

}  // namespace
