// What a canvas reports: its size once prepared, and the rectangle each
// drawing operation may have changed.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphics/canvas_fixture.h"
#include "support/pixels.h"

using lcl::TCanvas;
using lcl::TRect;

namespace {

// Three kinds of first drawing operation; each on its own must move the canvas size from zero to
// the surface size.
const struct {
  const char* name;
  std::function<void(TCanvas&)> draw;
} kFirstOperations[] = {
    {"FillRect", [](TCanvas& c) { c.FillRect(0, 0, 10, 10); }},
    {"Ellipse", [](TCanvas& c) { c.Ellipse(0, 0, 20, 20); }},
    {"TextOut", [](TCanvas& c) { c.TextOut(10, 10, "Edit1"); }},
};

TEST(CanvasSize, IsZeroUntilTheFirstDrawingOperationThenTheSurfaceSize) {
  for (const auto& op : kFirstOperations) {
    // A fresh board for each operation, so the one drawn is always the canvas's first.
    CanvasOnSurface board;
    EXPECT_EQ(board.canvas.Width(), 0) << op.name;
    EXPECT_EQ(board.canvas.Height(), 0) << op.name;
    op.draw(board.canvas);
    EXPECT_EQ(board.canvas.Width(), 463) << op.name;
    EXPECT_EQ(board.canvas.Height(), 568) << op.name;
  }
}

TEST(CanvasChanges, EachOperationReportsTheRectangleItChangedCutToTheSurface) {
  const struct {
    const char* name;
    std::function<void(TCanvas&)> draw;
    // Right and Bottom are exclusive, as the whole surface {0, 0, 463, 568} shows; a box past the
    // edge is cut, e.g. an ellipse reaching 575 reports a bottom of 568.
    TRect reported;
  } cases[] = {
      {"whole fill", [](TCanvas& c) { c.FillRect(0, 0, 463, 568); }, {0, 0, 463, 568}},
      {"fill past the top-left", [](TCanvas& c) { c.FillRect(-10, -10, 20, 30); }, {0, 0, 20, 30}},
      {"fill past everything", [](TCanvas& c) { c.FillRect(-9, -9, 999, 999); }, {0, 0, 463, 568}},
      {"grid circle", [](TCanvas& c) { c.Ellipse(440, 540, 460, 560); }, {440, 540, 460, 560}},
      {"reversed box", [](TCanvas& c) { c.Ellipse(20, 20, 0, 0); }, {0, 0, 20, 20}},
      {"circle at the floor", [](TCanvas& c) { c.Ellipse(200, 555, 220, 575); }, {200, 555, 220, 568}},
      {"circle at the top", [](TCanvas& c) { c.Ellipse(200, -5, 220, 15); }, {200, 0, 220, 15}},
  };
  for (const auto& c : cases) {
    CanvasOnSurface board;
    // A red ground under a green brush makes every drawn pixel differ, so the changed-pixel bounds
    // equal the drawn area; Clear also drops its own report.
    board.Clear(lcl::clRed);
    const Snapshot before(board.surface);
    board.canvas.Brush.Color = kGreen;
    c.draw(board.canvas);
    ASSERT_EQ(board.changes.size(), 1u) << c.name;
    EXPECT_EQ(board.changes[0], c.reported) << c.name;
    // Checking against the pixels that actually changed shows the report is tight, not just large
    // enough.
    EXPECT_EQ(DifferenceBounds(before, Snapshot(board.surface)), c.reported) << c.name;
  }
}

// Text need only report a rectangle holding every changed pixel, not the exact bounds; its top
// must still be the y passed, 250.
TEST(CanvasChanges, TextReportsARectangleHoldingEveryChangedPixel) {
  CanvasOnSurface board;
  board.Clear(lcl::clRed);
  const Snapshot before(board.surface);
  board.canvas.Font.Color = lcl::clWhite;
  board.canvas.Font.Height = 50;
  board.canvas.TextOut(85, 250, "vyhral si");
  ASSERT_EQ(board.changes.size(), 1u);
  const TRect reported = board.changes[0];
  const TRect changed = DifferenceBounds(before, Snapshot(board.surface));
  EXPECT_LE(reported.Left, changed.Left);
  EXPECT_LE(reported.Top, changed.Top);
  EXPECT_GE(reported.Right, changed.Right);
  EXPECT_GE(reported.Bottom, changed.Bottom);
  EXPECT_EQ(reported.Top, 250);
}

TEST(CanvasChanges, OperationsThatChangeNothingOnTheSurfaceReportNothing) {
  // Zero-width fill and ellipse, an ellipse wholly above and to the left, empty text, and text
  // placed far off the surface to the right or above.
  const std::function<void(TCanvas&)> idle[] = {
      [](TCanvas& c) { c.FillRect(5, 5, 5, 50); },
      [](TCanvas& c) { c.Ellipse(5, 5, 5, 25); },
      [](TCanvas& c) { c.Ellipse(-50, -50, -10, -10); },
      [](TCanvas& c) { c.TextOut(10, 10, ""); },
      [](TCanvas& c) { c.TextOut(2000000000, 10, "prehral si"); },
      [](TCanvas& c) { c.TextOut(10, -2000000000, "prehral si"); },
  };
  for (const auto& draw : idle) {
    // The board is not cleared here, so the changes list starts empty and any entry would come
    // from the drawing itself.
    CanvasOnSurface board;
    draw(board.canvas);
    EXPECT_TRUE(board.changes.empty());
  }
}

TEST(CanvasChanges, CanvasOnAnEmptySurfaceDrawsNothingAndReportsNothing) {
  // A default-constructed surface; unlike a sized one, drawing on it leaves the reported width at
  // zero and calls the report callback never.
  lcl::TSurface empty;
  int reports = 0;
  TCanvas canvas(empty, [&](const TRect&) { ++reports; });
  canvas.FillRect(0, 0, 10, 10);
  canvas.Ellipse(0, 0, 10, 10);
  canvas.TextOut(0, 0, "x");
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(canvas.Width(), 0);
}

}  // namespace
