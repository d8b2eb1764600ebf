// Where Ellipse draws: the box rule, the colours, and cutting at the edges.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "graphics/canvas_fixture.h"

using lcl::TRect;

namespace {

// Board cleared white with a green brush, so in a Picture the outline reads 'X', the interior 'o'
// and untouched pixels '.'.
class EllipseBox : public ::testing::Test {
 protected:
  void SetUp() override {
    board.Clear(lcl::clWhite);
    board.canvas.Brush.Color = kGreen;
  }
  // Right and bottom are exclusive, as in Picture.
  std::vector<std::string> Around(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return Picture(board.surface, TRect{left, top, right, bottom});
  }
  CanvasOnSurface board;
};

// The box {0, 0, 20, 20} covers columns and rows 0 to 19; the extra column and row in the picture
// show the right and bottom edges are not drawn on.
TEST_F(EllipseBox, TwentyPixelBoxGivesTheRoundCircleOnColumnsAndRowsZeroToNineteen) {
  board.canvas.Ellipse(0, 0, 20, 20);
  const std::vector<std::string> expected = {
      ".......XXXXXX........",  //
      ".....XXooooooXX......",  //
      "....XooooooooooX.....",  //
      "...XooooooooooooX....",  //
      "..XooooooooooooooX...",  //
      ".XooooooooooooooooX..",  //
      ".XooooooooooooooooX..",  //
      "XooooooooooooooooooX.",  //
      "XooooooooooooooooooX.",  //
      "XooooooooooooooooooX.",  //
      "XooooooooooooooooooX.",  //
      "XooooooooooooooooooX.",  //
      "XooooooooooooooooooX.",  //
      ".XooooooooooooooooX..",  //
      ".XooooooooooooooooX..",  //
      "..XooooooooooooooX...",  //
      "...XooooooooooooX....",  //
      "....XooooooooooX.....",  //
      ".....XXooooooXX......",  //
      ".......XXXXXX........",  //
      ".....................",  // row 20 and column 20 stay untouched
  };
  EXPECT_EQ(Around(0, 0, 21, 21), expected);
}

TEST_F(EllipseBox, SmallCirclesAreRoundedRatherThanSquare) {
  // A 6-pixel box gives a rounded outline, and a 3-pixel box a plus shape with one interior pixel,
  // rather than a filled square.
  board.canvas.Ellipse(0, 0, 6, 6);
  board.canvas.Ellipse(10, 0, 13, 3);
  const std::vector<std::string> expected = {
      "..XX.......X...",  //
      ".XooX.....XoX..",  //
      "XooooX.....X...",  //
      "XooooX.........",  //
      ".XooX..........",  //
      "..XX...........",  //
  };
  EXPECT_EQ(Around(0, 0, 15, 6), expected);
}

TEST_F(EllipseBox, BoxGivenInAnyCornerOrderDrawsTheSameEllipse) {
  // Drawn once with left-top and right-bottom corners; each other order of the same corners must
  // give an identical picture.
  CanvasOnSurface reference;
  reference.Clear(lcl::clWhite);
  reference.canvas.Brush.Color = kGreen;
  reference.canvas.Ellipse(10, 30, 47, 51);
  const auto expected = Picture(reference.surface, TRect{0, 0, 60, 60});
  const int32_t corners[][4] = {{47, 51, 10, 30}, {47, 30, 10, 51}, {10, 51, 47, 30}};
  for (const auto& c : corners) {
    // Cleared and the brush reset for every order, so each picture shows only that one ellipse.
    board.Clear(lcl::clWhite);
    board.canvas.Brush.Color = kGreen;
    board.canvas.Ellipse(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(Around(0, 0, 60, 60), expected) << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3];
  }
}

// Zero width, zero height and both together change no pixel and report no rectangle.
TEST_F(EllipseBox, BoxOfWidthOrHeightZeroDrawsNothing) {
  const auto before = Around(0, 0, 40, 40);
  board.canvas.Ellipse(5, 5, 5, 25);
  board.canvas.Ellipse(5, 5, 25, 5);
  board.canvas.Ellipse(7, 7, 7, 7);
  EXPECT_EQ(Around(0, 0, 40, 40), before);
  EXPECT_TRUE(board.changes.empty());
}

TEST_F(EllipseBox, ClearBrushLeavesTheInteriorAndTheOutlineUsesThePenColour) {
  board.Clear(lcl::clRed);
  // With a clear brush the red ground stays inside, and the outline takes the pen colour: columns
  // 7 to 12 at the top and bottom rows, and only columns 0 and 19 at the middle row.
  board.canvas.Brush.Style = lcl::bsClear;
  board.canvas.Pen.Color = kGreen;
  board.canvas.Ellipse(0, 0, 20, 20);
  const auto picture = Around(0, 0, 20, 20);
  EXPECT_EQ(picture[0], "rrrrrrroooooorrrrrrr");
  EXPECT_EQ(picture[10], "orrrrrrrrrrrrrrrrrro");
  EXPECT_EQ(picture[19], "rrrrrrroooooorrrrrrr");
}

// Colours are read at each call: green inside with the default black outline, then red inside,
// then red inside with a white outline that reads '.' on the white ground.
TEST_F(EllipseBox, EqualEllipsesTakeTheColoursSetAtEachDrawing) {
  board.canvas.Ellipse(0, 0, 20, 20);
  board.canvas.Brush.Color = lcl::clRed;
  board.canvas.Ellipse(20, 0, 40, 20);
  board.canvas.Pen.Color = lcl::clWhite;
  board.canvas.Ellipse(40, 0, 60, 20);
  const auto picture = Around(0, 10, 60, 11);
  // The first two boxes abut at columns 19 and 20, so their outlines meet as "XX".
  EXPECT_EQ(picture[0], "XooooooooooooooooooXXrrrrrrrrrrrrrrrrrrX" + std::string(".rrrrrrrrrrrrrrrrrr."));
}

TEST_F(EllipseBox, CornersOfTheBoxStayUntouched) {
  // A 63 by 31 box covering columns 100 to 162 and rows 100 to 130; its four corner pixels lie
  // outside the ellipse.
  board.canvas.Ellipse(100, 100, 163, 131);
  for (const auto& [x, y] : {std::pair{100, 100}, {162, 100}, {100, 130}, {162, 130}})
    EXPECT_EQ(board.surface.ColorAt(x, y), lcl::clWhite) << x << ", " << y;
}

// A cut ellipse shows exactly the part of the whole one that lies on the
// surface.
TEST_F(EllipseBox, EllipseReachingPastAnEdgeShowsThePartOfTheWholeOneOnTheSurface) {
  // The reference surface is larger by this margin on every side, so the shifted ellipse lies
  // wholly on it; its window at the margin offset is what the cut drawing must match.
  constexpr int32_t kMargin = 100;
  const int32_t boxes[][4] = {
      {-5, -7, 15, 13},        // top-left corner
      {440, 555, 460, 575},    // bottom edge, as a circle about to touch the floor
      {450, 100, 490, 170},    // right edge
      {-30, 200, 10, 210},     // left edge, a flat one
      {-60, -60, 523, 628},    // larger than the surface on every side
      {200, -5, 220, 15},      // a circle entering at the top
  };
  for (const auto& b : boxes) {
    // A new reference surface for each box, sized 663 by 768.
    CanvasOnSurface whole(463 + 2 * kMargin, 568 + 2 * kMargin);
    whole.Clear(lcl::clWhite);
    whole.canvas.Brush.Color = kGreen;
    whole.canvas.Ellipse(b[0] + kMargin, b[1] + kMargin, b[2] + kMargin, b[3] + kMargin);
    board.Clear(lcl::clWhite);
    board.canvas.Brush.Color = kGreen;
    board.canvas.Ellipse(b[0], b[1], b[2], b[3]);
    EXPECT_EQ(Around(0, 0, 463, 568), Picture(whole.surface, TRect{kMargin, kMargin, 463 + kMargin, 568 + kMargin}))
        << b[0] << ", " << b[1] << ", " << b[2] << ", " << b[3];
  }
}

TEST_F(EllipseBox, EllipseWhollyOffTheSurfaceDrawsNothing) {
  const auto before = Around(0, 0, 463, 568);
  // Each box only touches the surface from outside: exclusive right and bottom edges put 0, 463
  // and 568 just past it.
  board.canvas.Ellipse(-40, -40, 0, 0);
  board.canvas.Ellipse(463, 0, 500, 30);
  board.canvas.Ellipse(0, 568, 30, 600);
  EXPECT_EQ(Around(0, 0, 463, 568), before);
  EXPECT_TRUE(board.changes.empty());
}

TEST_F(EllipseBox, HugeBoxAroundTheSurfaceFillsItWithTheBrush) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The full int32 range on both axes: the surface lies deep inside the ellipse, so it comes out
  // all brush with no outline.
  board.canvas.Ellipse(kMin, kMin, kMax, kMax);
  const auto picture = Around(0, 0, 463, 568);
  EXPECT_EQ(picture, std::vector<std::string>(568, std::string(463, 'o')));
}

TEST_F(EllipseBox, TopOfAHugeFlatEllipseIsAStraightOutlineAcrossTheSurface) {
  // A flat ellipse about four billion wide whose top is row 10: across the surface its outline is
  // a straight line, with nothing above and interior below to the last row.
  board.canvas.Ellipse(-2000000000, 10, 2000000000, 2000000010);
  const auto picture = Around(0, 0, 463, 568);
  EXPECT_EQ(picture[9], std::string(463, '.'));
  EXPECT_EQ(picture[10], std::string(463, 'X'));
  EXPECT_EQ(picture[11], std::string(463, 'o'));
  EXPECT_EQ(picture[567], std::string(463, 'o'));
}

TEST_F(EllipseBox, SideOfAHugeTallEllipseIsAStraightOutlineDownTheSurface) {
  // The same on its side: the left outline is column 10 on every row, with interior to its right.
  board.canvas.Ellipse(10, -2000000000, 2000000010, 2000000000);
  for (const std::string& row : Around(0, 0, 463, 568))
    EXPECT_EQ(row, std::string(10, '.') + 'X' + std::string(452, 'o'));
}

}  // namespace
