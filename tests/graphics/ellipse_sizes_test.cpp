// Every filled ellipse of a small box covers exactly the pixels its shape
// gives, however it is placed: drawn once, drawn again at once in the same
// size (from what the canvas kept of the first), cut at the bottom, and on a
// surface of another row length.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/canvas_fixture.h"
#include "platform/graphics/ellipse_shape.h"

using lcl::TRect;

namespace {

// The box of the given size as the shape describes it: 'X' outline, 'o'
// interior, '.' untouched; only the rows from first_row to last_row - 1.
std::vector<std::string> ExpectedBox(int32_t width, int32_t height, int32_t first_row, int32_t last_row) {
  const lcl::EllipseShape shape(width, height);
  std::vector<std::string> rows;
  for (int32_t y = first_row; y < last_row; ++y) {
    const lcl::EllipseRow row = shape.Row(y);
    std::string pixels(static_cast<std::size_t>(width), '.');
    for (int64_t x = row.OutlineLeft; x < width - row.OutlineLeft; ++x) {
      const bool outline = x <= row.OutlineLeftEnd || x >= width - 1 - row.OutlineLeftEnd;
      pixels[static_cast<std::size_t>(x)] = outline ? 'X' : 'o';
    }
    rows.push_back(pixels);
  }
  return rows;
}

// Draws a box of the given size at each place in turn, each time on a white
// surface, and returns what each place then shows: the box at the place's
// top-left corner, the picture of the place's rectangle.
std::vector<std::vector<std::string>> DrawAt(CanvasOnSurface& board, int32_t width, int32_t height,
                                             const std::vector<TRect>& places) {
  std::vector<std::vector<std::string>> pictures;
  for (const TRect& place : places) {
    board.Clear(lcl::clWhite);
    board.canvas.Brush.Color = kGreen;
    board.canvas.Ellipse(place.Left, place.Top, place.Left + width, place.Top + height);
    pictures.push_back(Picture(board.surface, place));
  }
  return pictures;
}

TEST(EllipseSizes, EveryBoxUpToFortyPixelsShowsItsShapeEachTimeItIsDrawn) {
  CanvasOnSurface board(100, 100);
  for (int32_t width = 1; width <= 40; ++width) {
    for (int32_t height = 1; height <= 40; ++height) {
      // The second box starts at another pixel offset within a 32-byte run.
      const TRect first{3, 1, 3 + width, 1 + height};
      const TRect second{50 + width % 8, 55, 50 + width % 8 + width, 55 + height};
      const auto pictures = DrawAt(board, width, height, {first, second});
      const auto expected = ExpectedBox(width, height, 0, height);
      ASSERT_EQ(pictures[0], expected) << width << "x" << height << " drawn first";
      ASSERT_EQ(pictures[1], expected) << width << "x" << height << " drawn again";
    }
  }
}

TEST(EllipseSizes, BoxReachingPastTheBottomShowsItsTopRows) {
  CanvasOnSurface board(64, 40);
  for (const int32_t size : {3, 6, 9, 20, 33}) {
    for (int32_t shown = 1; shown < size; ++shown) {
      const int32_t top = 40 - shown;
      const auto pictures = DrawAt(board, size, size, {TRect{1, 0, 1 + size, size}, TRect{2, top, 2 + size, 40}});
      EXPECT_EQ(pictures[1], ExpectedBox(size, size, 0, shown)) << size << " pixels, " << shown << " rows shown";
    }
  }
}

TEST(EllipseSizes, SameBoxOnASurfaceOfAnotherRowLengthIsDrawnForThatSurface) {
  CanvasOnSurface board(463, 568);
  board.Clear(lcl::clWhite);
  board.canvas.Brush.Color = kGreen;
  board.canvas.Ellipse(0, 0, 20, 20);
  board.surface = lcl::TSurface(97, 60);  // the canvas now draws on this one
  const auto pictures = DrawAt(board, 20, 20, {TRect{0, 0, 20, 20}, TRect{61, 33, 81, 53}});
  EXPECT_EQ(pictures[0], ExpectedBox(20, 20, 0, 20));
  EXPECT_EQ(pictures[1], ExpectedBox(20, 20, 0, 20));
}

}  // namespace
