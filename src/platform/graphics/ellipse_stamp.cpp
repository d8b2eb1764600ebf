#include "platform/graphics/ellipse_stamp.h"

#include <algorithm>
#include <cstring>

namespace lcl {
namespace {

// The covered pixels of a row: the outline runs in the pen, the interior
// between them in the brush.
std::vector<uint32_t> RowPixels(const EllipseRow& row, int64_t width, uint32_t pen, uint32_t brush) {
  const int64_t outline_run = row.OutlineLeftEnd - row.OutlineLeft + 1;
  const int64_t covered = width - 2 * row.OutlineLeft;
  const int64_t interior = covered - 2 * outline_run;
  std::vector<uint32_t> pixels(static_cast<std::size_t>(covered), pen);
  if (interior > 0) std::fill_n(pixels.begin() + outline_run, interior, brush);
  return pixels;
}

// Stores of quads and single pixels: values[i] at box + places[i] for
// every i below end.
template <typename Value>
void StoreAll(uint32_t* box, std::size_t end, const ptrdiff_t* __restrict places, const Value* __restrict values) {
#pragma GCC unroll 4
  for (std::size_t i = 0; i < end; ++i) std::memcpy(box + places[i], values + i, sizeof(Value));
}

// Eight pixels are one store on machines with 32-byte registers (AVX), two
// elsewhere; the version for the machine is chosen when the program starts.
// The vector type moves them; a memcpy of 32 bytes would be split in two
// even there.
__attribute__((target_clones("avx", "default"))) void StoreOctets(uint32_t* box, std::size_t end,
                                                                   const ptrdiff_t* __restrict places,
                                                                   const EllipseStamp::PixelOctet* __restrict values) {
  typedef uint32_t Octet __attribute__((vector_size(32), aligned(4), may_alias));
#pragma GCC unroll 4
  for (std::size_t i = 0; i < end; ++i)
    *reinterpret_cast<Octet*>(box + places[i]) = *reinterpret_cast<const Octet*>(values[i].pixels);
}

}  // namespace

template <typename Value>
void EllipseStamp::Stores<Value>::Add(ptrdiff_t place, const uint32_t* pixels) {
  Value value;
  std::memcpy(&value, pixels, sizeof value);
  places.push_back(place);
  values.push_back(value);
}

EllipseStamp::EllipseStamp(const EllipseShape& shape, uint32_t pen, uint32_t brush, int32_t stride)
    : pen_(pen), brush_(brush), stride_(stride) {
  for (int64_t y = 0; y < shape.Height(); ++y) {
    const EllipseRow row = shape.Row(y);
    AddRow(y, row.OutlineLeft, RowPixels(row, shape.Width(), pen, brush));
  }
  StartRows();  // the end of the last row
}

void EllipseStamp::StartRows() {
  octets_.StartRow();
  quads_.StartRow();
  pixels_.StartRow();
}

void EllipseStamp::AddRow(int64_t y, int64_t first_column, const std::vector<uint32_t>& pixels) {
  StartRows();
  const ptrdiff_t row_place = y * stride_ + first_column;
  const auto count = static_cast<ptrdiff_t>(pixels.size());
  auto add = [&](auto& stores, ptrdiff_t column) { stores.Add(row_place + column, pixels.data() + column); };
  if (count < 4) {
    for (ptrdiff_t column = 0; column < count; ++column) add(pixels_, column);
    return;
  }
  if (count < 8) {
    add(quads_, 0);
    if (count > 4) add(quads_, count - 4);
    return;
  }
  for (ptrdiff_t column = 0; column + 8 < count; column += 8) add(octets_, column);
  add(octets_, count - 8);
}

void EllipseStamp::Paint(TSurface& surface, int32_t left, int32_t top, int32_t rows) const {
  uint32_t* const box = surface.Row(top) + left;
  const auto end = static_cast<std::size_t>(rows);
  StoreOctets(box, octets_.row_begins[end], octets_.places.data(), octets_.values.data());
  StoreAll(box, quads_.row_begins[end], quads_.places.data(), quads_.values.data());
  StoreAll(box, pixels_.row_begins[end], pixels_.places.data(), pixels_.values.data());
}

}  // namespace lcl
