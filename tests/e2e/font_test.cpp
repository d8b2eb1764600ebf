// The fonts of the start button and the level box, measured on the screen
// against the same text as Pango lays it out.

#include <gtest/gtest.h>

#include "e2e/game_session.h"
#include "e2e/text_ink.h"

namespace e2e {
namespace {

struct TFontCase {
  std::string name;
  lcl::TRect control;  // client coordinates
  int32_t inset;       // keeps the control's frame and focus line out of the measure
  std::string text;    // what the control shows once the first tick has come
  std::string font;    // the font the stored layout gives it, as Pango names it

  friend void PrintTo(const TFontCase& font_case, std::ostream* out) { *out << font_case.name; }
};

lcl::TRect Inside(const lcl::TRect& rect, int32_t inset) {
  return lcl::Rect(rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset);
}

class FontTest : public GameTest, public ::testing::WithParamInterface<TFontCase> {
 protected:
  TInk ShownInk() {
    return InkOf(Session().Client().Crop(Inside(GetParam().control, GetParam().inset)));
  }
};

// The weight tells bold from normal (a bold text has half as much ink again
// or more) and the box tells the size; the tolerances cover how GTK and a
// plain Pango layout round the glyphs onto pixels.
TEST_P(FontTest, ShowsItsTextInTheStoredFont) {
  Session().ClickStart();
  ASSERT_TRUE(TGameSession::WaitUntil([this] { return ShownInk().Box.Width() > 0; }, 10s))
      << "no text showed";
  const TInk shown = ShownInk();
  const TInk expected = InkOf(PangoText(GetParam().text, GetParam().font));
  EXPECT_NEAR(shown.Box.Width(), expected.Box.Width(), 2);
  EXPECT_NEAR(shown.Box.Height(), expected.Box.Height(), 2);
  EXPECT_NEAR(shown.Weight, expected.Weight, 0.1 * expected.Weight);
}

// Stored as Sans, bold, heights -20 and -23: 20 and 23 pixels, which at 96
// dots per inch are 15 and 17 points.
INSTANTIATE_TEST_SUITE_P(
    Controls, FontTest,
    ::testing::Values(TFontCase{"StartButton", kButton, 8, "Štart", "Sans Bold 15"},
                      TFontCase{"LevelBox", kLevelBox, 3, "1. level", "Sans Bold 17"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
