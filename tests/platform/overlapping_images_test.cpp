// Images laid over one another: what shows where a later image covers an
// earlier one wholly, partly, or with pixels that let it through.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/graphics/color.h"
#include "support/headless_program.h"
#include "support/test_form.h"

namespace {

constexpr lcl::TColor kBoard = 0x008000;  // green, 0x00BBGGRR
constexpr lcl::TColor kCover = 0xFF0000;  // blue
constexpr uint32_t kCoverPixel = 0xFF0000FFu;  // the same blue, opaque, as 0xAARRGGBB

// A picture of one colour, opaque or with an alpha channel.
class TPlainPicture : public lcl::TGraphic {
 public:
  TPlainPicture(int32_t width, int32_t height, uint32_t pixel, bool with_alpha)
      : surface_(width, height, with_alpha) {
    for (int32_t y = 0; y < height; ++y) std::fill_n(surface_.Row(y), width, pixel);
    surface_.MarkDirty();
  }
  const char* ClassName() const override { return "TPlainPicture"; }
  void LoadFromBytes(std::span<const uint8_t>) override {}
  const lcl::TSurface& Surface() const override { return surface_; }

 private:
  lcl::TSurface surface_;
};

struct Cover {
  const char* name;
  lcl::TRect bounds;  // in the client area; the board is 10,50 to 110,130
  int32_t picture_width, picture_height;
  uint32_t pixel;  // of the cover's picture
  bool with_alpha, visible, under_the_board;
  lcl::TPoint board_shows_at;   // a client point where the board must show
  lcl::TPoint cover_shows_at;   // one where the cover must, or {-1, -1}
};

void PrintTo(const Cover& cover, std::ostream* out) { *out << cover.name; }

const Cover kCovers[] = {
    {"PictureSmallerThanItsControl", lcl::Rect(10, 50, 110, 130), 60, 40, kCoverPixel, false, true,
     false, {90, 110}, {20, 60}},
    {"ControlCoveringPartOfTheBoard", lcl::Rect(10, 50, 100, 130), 100, 80, kCoverPixel, false,
     true, false, {105, 100}, {20, 60}},
    {"TransparentPicture", lcl::Rect(0, 40, 120, 140), 120, 100, 0x00000000u, true, true, false,
     {50, 90}, {-1, -1}},
    {"HiddenCover", lcl::Rect(0, 40, 120, 140), 120, 100, kCoverPixel, false, false, false,
     {50, 90}, {-1, -1}},
    {"CoverMadeBeforeTheBoard", lcl::Rect(0, 40, 120, 140), 120, 100, kCoverPixel, false, true,
     true, {50, 90}, {5, 45}},
    {"OpaqueCoverEnclosingTheBoard", lcl::Rect(0, 40, 120, 140), 120, 100, kCoverPixel, false, true,
     false, {-1, -1}, {50, 90}},
};

class OverlappingImages : public HeadlessPlatform, public testing::WithParamInterface<Cover> {};

TEST_P(OverlappingImages, ShowWhatALaterImageLeavesUncovered) {
  const Cover& c = GetParam();
  lcl::TStreamObject root = layout::TestLayout();
  auto cover = layout::Object("Cover", "TImage",
                              {{"Left", layout::Int(c.bounds.Left)},
                               {"Top", layout::Int(c.bounds.Top)},
                               {"Width", layout::Int(c.bounds.Width())},
                               {"Height", layout::Int(c.bounds.Height())}});
  root.Children.insert(c.under_the_board ? root.Children.begin() : root.Children.end(), cover);
  TTestForm* form = CreateTestForm(root);
  auto* image = dynamic_cast<lcl::TImage*>(form->FindComponent("Cover"));
  ASSERT_NE(image, nullptr);
  image->Picture().SetGraphic(
      std::make_unique<TPlainPicture>(c.picture_width, c.picture_height, c.pixel, c.with_alpha));
  image->SetVisible(c.visible);
  form->Image1->Canvas().Brush.Color = kBoard;
  form->Image1->Canvas().FillRect(form->Image1->ClientRect());
  form->Show();
  ws->PaintPending();

  const lcl::TSurface& screen = ws->Screen();
  if (c.board_shows_at.X >= 0) {
    EXPECT_EQ(screen.ColorAt(c.board_shows_at.X, c.board_shows_at.Y), kBoard);
  }
  if (c.cover_shows_at.X >= 0) {
    EXPECT_EQ(screen.ColorAt(c.cover_shows_at.X, c.cover_shows_at.Y), kCover);
  }
}

INSTANTIATE_TEST_SUITE_P(Covers, OverlappingImages, testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
