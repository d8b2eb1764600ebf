#pragma once
// A canvas on a surface of its own that records every change it reports,
// and pictures of surface areas as rows of characters.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/graphics/rect.h"
#include "platform/graphics/surface.h"

inline constexpr lcl::TColor kGreen = 0x00FF00;

struct CanvasOnSurface {
  explicit CanvasOnSurface(int32_t width = 463, int32_t height = 568)
      : surface(width, height), canvas(surface, [this](const lcl::TRect& r) { changes.push_back(r); }) {}

  // Paints the whole surface and forgets the change it reports.
  void Clear(lcl::TColor color) {
    canvas.Brush.Color = color;
    canvas.FillRect(0, 0, surface.Width(), surface.Height());
    changes.clear();
  }

  std::vector<lcl::TRect> changes;
  lcl::TSurface surface;
  lcl::TCanvas canvas;
};

// An area of the surface, one string a row: 'X' black, 'o' green, '.' white,
// 'r' red and '?' anything else.
inline std::vector<std::string> Picture(const lcl::TSurface& surface, const lcl::TRect& area) {
  std::vector<std::string> rows;
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    std::string row;
    for (int32_t x = area.Left; x < area.Right; ++x) {
      switch (surface.ColorAt(x, y)) {
        case lcl::clBlack: row += 'X'; break;
        case kGreen: row += 'o'; break;
        case lcl::clWhite: row += '.'; break;
        case lcl::clRed: row += 'r'; break;
        default: row += '?';
      }
    }
    rows.push_back(row);
  }
  return rows;
}

namespace lcl {
inline void PrintTo(const TRect& r, std::ostream* out) {
  *out << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}
}  // namespace lcl
