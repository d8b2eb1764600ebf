#pragma once
// The canvas's drawing tools: plain values that the canvas reads at each
// drawing operation, so setting a value the tool already has changes nothing.

#include <cstdint>
#include <string>

#include "platform/graphics/color.h"

namespace lcl {

enum TBrushStyle : uint8_t { bsSolid = 0, bsClear = 1 };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

enum TPenStyle : uint8_t { psSolid = 0 };
enum TPenMode : uint8_t { pmCopy = 0 };

struct TPen {
  TColor Color = clBlack;
  int32_t Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

enum TFontStyle : uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };

// A set of font styles, one bit a member.
struct TFontStyles {
  uint8_t bits = 0;
  bool Contains(TFontStyle s) const { return bits & (1u << s); }
  void Include(TFontStyle s) { bits |= static_cast<uint8_t>(1u << s); }
  friend bool operator==(const TFontStyles&, const TFontStyles&) = default;
};

// Height 0 is the desktop's default size; a positive height is a size in
// points, a negative one the character height in pixels. An empty name is
// the desktop's default typeface.
struct TFont {
  TColor Color = clBlack;
  int32_t Height = 0;
  std::string Name;
  TFontStyles Style;
  friend bool operator==(const TFont&, const TFont&) = default;
};

// The point size a font height gives at a screen resolution: positive heights
// are points already; negative ones are pixels, rounded half away from zero.
int32_t FontHeightToPoints(int32_t height, double dots_per_inch);

}  // namespace lcl
