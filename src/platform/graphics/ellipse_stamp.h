#pragma once
// An ellipse of one box size worked out once, outline and interior, in one
// pen and one brush colour, as the wide stores that paint it on surfaces of
// one row stride. The board draws hundreds of equal circles in a row;
// painting one again is then three loops of stores, with none of the work of
// finding each row's runs and filling them one by one.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics/ellipse_shape.h"
#include "platform/graphics/pixel_fill.h"
#include "platform/graphics/surface.h"

namespace lcl {

class EllipseStamp {
 public:
  // Boxes of more pixels than this are filled run by run instead.
  static constexpr int64_t kMaxPixels = 128 * 128;
  static bool Fits(const EllipseShape& shape) { return shape.Width() * shape.Height() <= kMaxPixels; }

  // The shape must fit; stride is the row stride, in pixels, of the
  // surfaces the stamp will paint.
  EllipseStamp(const EllipseShape& shape, uint32_t pen, uint32_t brush, int32_t stride);

  bool Paints(uint32_t pen, uint32_t brush, int32_t stride) const {
    return pen == pen_ && brush == brush_ && stride == stride_;
  }

  // Paints the first rows of the box (all of them, or fewer when the box
  // reaches past the bottom of the surface) with its top-left corner at
  // (left, top) of a surface of the stamp's stride. Every column of the box
  // must lie on the surface, and those rows too.
  void Paint(TSurface& surface, int32_t left, int32_t top, int32_t rows) const;

  // Eight pixels, to be copied in one 32-byte store where the machine has it.
  struct alignas(16) PixelOctet {
    uint32_t pixels[8];
  };

 private:
  // Stores of one width, in box order: each at a place counted in pixels
  // from the box's top-left corner, and where each row's stores begin.
  template <typename Value>
  struct Stores {
    void StartRow() { row_begins.push_back(places.size()); }
    void Add(ptrdiff_t place, const uint32_t* pixels);

    std::vector<ptrdiff_t> places;
    std::vector<Value> values;
    std::vector<std::size_t> row_begins;  // one a row, and one past the last
  };

  void StartRows();  // of every kind of store
  // The covered pixels of box row y, from its first covered column on.
  void AddRow(int64_t y, int64_t first_column, const std::vector<uint32_t>& pixels);

  uint32_t pen_;
  uint32_t brush_;
  int32_t stride_;
  // A row of eight pixels or more is written eight pixels a store, the
  // last store overlapping the one before it; a row of four to seven in two
  // overlapping quads, and a shorter one pixel by pixel.
  Stores<PixelOctet> octets_;
  Stores<PixelQuad> quads_;
  Stores<uint32_t> pixels_;
};

}  // namespace lcl
