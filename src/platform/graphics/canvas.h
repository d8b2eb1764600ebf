#pragma once
// A canvas draws on an off-screen surface with its brush, pen and font.
// Fills and ellipses are rasterised by our own integer code without
// antialiasing, so a picture is the same on every machine; text goes through
// Pango. Everything outside the surface is cut off.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/drawing_tools.h"
#include "platform/graphics/rect.h"
#include "platform/graphics/surface.h"

namespace lcl {

class TCanvas {
 public:
  // The canvas draws on *surface, which must outlive it. on_change runs after
  // every drawing operation with the rectangle it may have changed (already
  // cut to the surface); the owner uses it to mark itself for repainting.
  TCanvas(TSurface& surface, std::function<void(const TRect&)> on_change);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TBrush Brush;
  TPen Pen;
  TFont Font;

  // Fills x from Left to Right - 1 and y from Top to Bottom - 1 with the
  // brush colour; an empty or inverted rectangle fills nothing.
  void FillRect(const TRect& rect);
  void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom);

  // The ellipse inscribed in the box put in order: columns from the left edge
  // to left + width - 1, rows likewise. The interior is filled with the brush
  // (unless bsClear), then the 1-pixel outline is drawn with the pen. A box of
  // width or height 0 draws nothing.
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

  // The letters alone, in the font and its colour, with the top-left corner
  // of the text's line at (x, y); no background box.
  void TextOut(int32_t x, int32_t y, const std::string& text);

  // The surface's size once a drawing operation has prepared the canvas;
  // 0 before.
  int32_t Width() const;
  int32_t Height() const;

  const TSurface& Surface() const { return surface_; }

 private:
  void Prepare() { prepared_ = true; }
  void Changed(const TRect& rect);

  TSurface& surface_;
  std::function<void(const TRect&)> on_change_;
  bool prepared_ = false;
  struct SpanCache;
  std::unique_ptr<SpanCache> spans_;  // the last box size drawn, kept for the next
};

}  // namespace lcl
