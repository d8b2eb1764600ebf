// The shape of Ellipse's outline and interior for every box size up to a
// bound: a closed, thin, symmetric curve touching all four sides, with the
// interior exactly inside it.

#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <string>
#include <vector>

#include "graphics/canvas_fixture.h"

namespace {

// Every width and height up to this is drawn; the test surfaces are two larger to leave a
// one-pixel blank border round the box.
constexpr int32_t kLargestSide = 48;

// The ellipse of one box size, drawn black on green at (1, 1) of a white
// surface and read back as a grid with a blank border.
class Shape {
 public:
  // The box starts at (1, 1) so row and column 0 of the picture, and those just past the box, are
  // border that stays white.
  Shape(int32_t width, int32_t height) : width_(width), height_(height) {
    CanvasOnSurface board(kLargestSide + 2, kLargestSide + 2);
    board.Clear(lcl::clWhite);
    board.canvas.Brush.Color = kGreen;
    board.canvas.Ellipse(1, 1, 1 + width, 1 + height);
    rows_ = Picture(board.surface, lcl::TRect{0, 0, width + 2, height + 2});
  }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Box coordinates; anything outside the box reads '.'.
  char At(int32_t x, int32_t y) const {
    // Box coordinates shift by one into the picture; -1 and width or height hit the border, and
    // anything further returns '.', so neighbour checks need no bounds checks.
    if (x < -1 || y < -1 || x > width_ || y > height_) return '.';
    return rows_[static_cast<size_t>(y + 1)][static_cast<size_t>(x + 1)];
  }
  bool Outline(int32_t x, int32_t y) const { return At(x, y) == 'X'; }
  // Counts the outline pixels among the eight around (x, y); pixels off the box count as none.
  int OutlineNeighbours(int32_t x, int32_t y) const {
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) count += (dx != 0 || dy != 0) && Outline(x + dx, y + dy);
    return count;
  }
  const std::vector<std::string>& Rows() const { return rows_; }

 private:
  int32_t width_;
  int32_t height_;
  std::vector<std::string> rows_;
};

// Gives labels such as "20x7" for failure messages.
std::string SizeOf(const Shape& s) { return std::to_string(s.Width()) + "x" + std::to_string(s.Height()); }

// Pixels of the box that a 4-connected walk from outside the box reaches
// without crossing the outline.
std::vector<std::vector<bool>> ReachableFromOutside(const Shape& s) {
  // The grid uses picture coordinates, box coordinates plus one; its corner (0, 0) is border and
  // never outline, so the walk always starts outside.
  const int32_t w = s.Width() + 2;
  const int32_t h = s.Height() + 2;
  std::vector<std::vector<bool>> seen(static_cast<size_t>(h), std::vector<bool>(static_cast<size_t>(w)));
  std::queue<std::pair<int32_t, int32_t>> todo;
  todo.push({0, 0});
  seen[0][0] = true;
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop();
    // Only four directions, so the walk cannot slip through the diagonal steps of an 8-connected
    // outline.
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int32_t nx = x + dx;
      const int32_t ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny][nx] || s.Outline(nx - 1, ny - 1)) continue;
      seen[ny][nx] = true;
      todo.push({nx, ny});
    }
  }
  return seen;
}

// Counts the outline pixels 8-connected to the start, which must be an outline pixel inside the
// box because seen covers only the box.
int OutlineComponentSize(const Shape& s, int32_t x0, int32_t y0) {
  std::vector<std::vector<bool>> seen(static_cast<size_t>(s.Height()),
                                      std::vector<bool>(static_cast<size_t>(s.Width())));
  std::queue<std::pair<int32_t, int32_t>> todo;
  todo.push({x0, y0});
  seen[y0][x0] = true;
  int size = 0;
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop();
    ++size;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        // Outline is tested first: pixels off the box read '.' through At, so seen is only indexed
        // inside the box.
        if (!s.Outline(x + dx, y + dy) || seen[y + dy][x + dx]) continue;
        seen[y + dy][x + dx] = true;
        todo.push({x + dx, y + dy});
      }
  }
  return size;
}

// A fresh Shape for every width and height from smallest to 48; from 3 that is 46 times 46, or
// 2,116 shapes.
template <typename Check>
void ForEverySize(int32_t smallest, Check check) {
  for (int32_t w = smallest; w <= kLargestSide; ++w)
    for (int32_t h = smallest; h <= kLargestSide; ++h) check(Shape(w, h));
}

TEST(EllipseShape, OutlineIsOneClosedCurveOnePixelThin) {
  // Starts at 3 because boxes 1 or 2 across are all outline, where pixels have more than two
  // neighbours.
  ForEverySize(3, [](const Shape& s) {
    int outline = 0;
    for (int32_t y = 0; y < s.Height(); ++y)
      for (int32_t x = 0; x < s.Width(); ++x) {
        if (!s.Outline(x, y)) continue;
        ++outline;
        // On a closed thin 8-connected curve every pixel has two neighbours.
        ASSERT_EQ(s.OutlineNeighbours(x, y), 2) << SizeOf(s) << " at " << x << ", " << y;
      }
    // The leftmost outline pixel of the top row; the assertion below keeps the component walk from
    // starting off the outline.
    int32_t first_x = 0;
    while (first_x < s.Width() && !s.Outline(first_x, 0)) ++first_x;
    ASSERT_LT(first_x, s.Width()) << SizeOf(s) << " has no outline in its top row";
    EXPECT_EQ(OutlineComponentSize(s, first_x, 0), outline) << SizeOf(s);
  });
}

TEST(EllipseShape, OutlineTouchesEverySideOfTheBoxAndStaysInsideIt) {
  ForEverySize(1, [](const Shape& s) {
    bool left = false, right = false, top = false, bottom = false;
    for (int32_t y = 0; y < s.Height(); ++y) {
      left |= s.Outline(0, y);
      right |= s.Outline(s.Width() - 1, y);
    }
    for (int32_t x = 0; x < s.Width(); ++x) {
      top |= s.Outline(x, 0);
      bottom |= s.Outline(x, s.Height() - 1);
    }
    EXPECT_TRUE(left && right && top && bottom) << SizeOf(s);
    // Walks the whole border ring; indexes beyond the shorter side fall outside the box, where At
    // returns '.' anyway.
    for (int32_t i = -1; i <= std::max(s.Width(), s.Height()); ++i) {
      ASSERT_EQ(s.At(i, -1), '.') << SizeOf(s);
      ASSERT_EQ(s.At(i, s.Height()), '.') << SizeOf(s);
      ASSERT_EQ(s.At(-1, i), '.') << SizeOf(s);
      ASSERT_EQ(s.At(s.Width(), i), '.') << SizeOf(s);
    }
  });
}

TEST(EllipseShape, InteriorIsExactlyThePixelsInsideTheOutline) {
  ForEverySize(1, [](const Shape& s) {
    // A pixel is inside when the outside walk never reached it and it is not outline; it must read
    // 'o' exactly then, so a gap or stray fill fails.
    const auto outside = ReachableFromOutside(s);
    for (int32_t y = 0; y < s.Height(); ++y)
      for (int32_t x = 0; x < s.Width(); ++x) {
        const bool inside = !outside[y + 1][x + 1] && !s.Outline(x, y);
        ASSERT_EQ(s.At(x, y) == 'o', inside) << SizeOf(s) << " at " << x << ", " << y;
      }
  });
}

TEST(EllipseShape, SymmetricAboutBothAxesAndMirroredBySwappingWidthAndHeight) {
  ForEverySize(1, [](const Shape& s) {
    // Transposing the swapped size must reproduce this one, as well as the left-right and
    // top-bottom mirrors.
    const Shape swapped(s.Height(), s.Width());
    for (int32_t y = 0; y < s.Height(); ++y)
      for (int32_t x = 0; x < s.Width(); ++x) {
        ASSERT_EQ(s.At(x, y), s.At(s.Width() - 1 - x, y)) << SizeOf(s);
        ASSERT_EQ(s.At(x, y), s.At(x, s.Height() - 1 - y)) << SizeOf(s);
        ASSERT_EQ(s.At(x, y), swapped.At(y, x)) << SizeOf(s);
      }
  });
}

TEST(EllipseShape, BoxesOneOrTwoPixelsAcrossAreAllOutline) {
  // With one or two pixels across, every box pixel is outline, bordered by '.' on each side.
  for (const auto& [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}, {2, 2}, {2, 17}, {17, 2}}) {
    const Shape s(w, h);
    for (int32_t y = 0; y < h; ++y)
      EXPECT_EQ(s.Rows()[static_cast<size_t>(y + 1)], "." + std::string(static_cast<size_t>(w), 'X') + ".")
          << SizeOf(s);
  }
}

TEST(EllipseShape, CircleOutlineLiesWithinHalfAPixelOfTheTrueCircle) {
  for (int32_t d = 3; d <= kLargestSide; ++d) {
    const Shape s(d, d);
    // Pixel centres run from 0 to d - 1, so the circle's centre and radius are both (d - 1) / 2;
    // for d = 20 that is 9.5, and pixel (0, 9) lies about 9.513 away, 0.013 from the radius.
    const double radius = (d - 1) / 2.0;
    for (int32_t y = 0; y < d; ++y)
      for (int32_t x = 0; x < d; ++x)
        if (s.Outline(x, y)) {
          ASSERT_LE(std::fabs(std::hypot(x - radius, y - radius) - radius), 0.5) << d << " at " << x << ", " << y;
        }
  }
}

}  // namespace
