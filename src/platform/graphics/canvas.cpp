#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/graphics/ellipse_shape.h"
#include "platform/graphics/ellipse_stamp.h"
#include "platform/graphics/pixel_fill.h"
#include "platform/graphics/text_painter.h"

namespace lcl {
namespace {

// The part of a box (corners in 64 bits, so that no box overflows) that lies
// on the surface; all zero when none does.
TRect CutToSurface(const TSurface& surface, int64_t left, int64_t top, int64_t right, int64_t bottom) {
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, surface.Width());
  bottom = std::min<int64_t>(bottom, surface.Height());
  if (left >= right || top >= bottom) return TRect{};
  return TRect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
               static_cast<int32_t>(bottom)};
}

bool IsEmpty(const TRect& rect) { return rect.Left >= rect.Right || rect.Top >= rect.Bottom; }

struct EllipseColours {
  uint32_t pen;
  uint32_t brush;
  bool filled;
};

// Sets the pixels of a row from column `from` up to but not including `to`,
// cut to the columns that are visible.
void FillVisible(uint32_t* row, int64_t from, int64_t to, const TRect& visible, uint32_t pixel) {
  from = std::max<int64_t>(from, visible.Left);
  to = std::min<int64_t>(to, visible.Right);
  if (from < to) FillPixels(row + from, to - from, pixel);
}

// The ellipse run by run, with its box at (left, top) and visible the part of
// the box on the surface: for clear brushes, boxes cut at the top or the
// sides, and boxes too large for a stamp.
void FillEllipseRuns(TSurface& surface, const EllipseShape& shape, int64_t left, int64_t top,
                     const TRect& visible, const EllipseColours& colours) {
  const int64_t width = shape.Width();
  for (int32_t y = visible.Top; y < visible.Bottom; ++y) {
    const EllipseRow row = shape.Row(y - top);
    const int64_t interior_left = left + row.OutlineLeftEnd + 1;
    const int64_t interior_right = std::max(left + width - 1 - row.OutlineLeftEnd, interior_left);
    uint32_t* pixels = surface.Row(y);
    FillVisible(pixels, left + row.OutlineLeft, interior_left, visible, colours.pen);
    if (colours.filled) FillVisible(pixels, interior_left, interior_right, visible, colours.brush);
    FillVisible(pixels, interior_right, left + width - row.OutlineLeft, visible, colours.pen);
  }
}

}  // namespace

// The last ellipse size drawn, with its stamp in the last colours drawn: a
// board draws hundreds of equal ellipses in a row.
struct TCanvas::SpanCache {
  explicit SpanCache(int64_t width, int64_t height) : shape(width, height) {}

  void Paint(TSurface& surface, int64_t left, int64_t top, const TRect& visible, const EllipseColours& colours) {
    const bool whole_top_and_columns =
        visible.Top == top && visible.Left == left && visible.Right == left + shape.Width();
    if (!colours.filled || !whole_top_and_columns || !EllipseStamp::Fits(shape)) {
      FillEllipseRuns(surface, shape, left, top, visible, colours);
      return;
    }
    if (!stamp || !stamp->Paints(colours.pen, colours.brush, surface.Stride()))
      stamp.emplace(shape, colours.pen, colours.brush, surface.Stride());
    stamp->Paint(surface, visible.Left, visible.Top, visible.Height());
  }

  EllipseShape shape;
  std::optional<EllipseStamp> stamp;
};

TCanvas::TCanvas(TSurface& surface, std::function<void(const TRect&)> on_change)
    : surface_(surface), on_change_(std::move(on_change)) {}

TCanvas::~TCanvas() = default;

int32_t TCanvas::Width() const { return prepared_ ? surface_.Width() : 0; }
int32_t TCanvas::Height() const { return prepared_ ? surface_.Height() : 0; }

void TCanvas::FillRect(const TRect& rect) { FillRect(rect.Left, rect.Top, rect.Right, rect.Bottom); }

void TCanvas::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Prepare();
  if (Brush.Style == bsClear) return;
  const TRect visible = CutToSurface(surface_, left, top, right, bottom);
  if (IsEmpty(visible)) return;
  const uint32_t pixel = ToPixel(Brush.Color);
  for (int32_t y = visible.Top; y < visible.Bottom; ++y)
    FillPixels(surface_.Row(y) + visible.Left, visible.Width(), pixel);
  surface_.MarkDirty();
  Changed(visible);
}

void TCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Prepare();
  const int64_t left = std::min(x1, x2);
  const int64_t top = std::min(y1, y2);
  const int64_t width = std::llabs(int64_t{x2} - x1);
  const int64_t height = std::llabs(int64_t{y2} - y1);
  if (width == 0 || height == 0) return;
  const TRect visible = CutToSurface(surface_, left, top, left + width, top + height);
  if (IsEmpty(visible)) return;
  if (!spans_ || spans_->shape.Width() != width || spans_->shape.Height() != height)
    spans_ = std::make_unique<SpanCache>(width, height);
  spans_->Paint(surface_, left, top, visible,
                EllipseColours{ToPixel(Pen.Color), ToPixel(Brush.Color), Brush.Style != bsClear});
  surface_.MarkDirty();
  Changed(visible);
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  Prepare();
  const TRect covered = PaintText(surface_, Font, x, y, text);
  Changed(CutToSurface(surface_, covered.Left, covered.Top, covered.Right, covered.Bottom));
}

void TCanvas::Changed(const TRect& rect) {
  if (!IsEmpty(rect) && on_change_) on_change_(rect);
}

}  // namespace lcl
