#include "platform/graphics/ellipse_stamp.h"

#include <cstddef>
#include <cstring>


namespace lcl {
namespace {

// Copies count pixels in 16-byte moves, the last one overlapping.
inline void CopyPixels(uint32_t* to, const uint32_t* from, int64_t count) {
  if (count < 4) {
    for (int64_t i = 0; i < count; ++i) to[i] = from[i];
    return;
  }
  for (int64_t i = 0; i + 4 < count; i += 4) std::memcpy(to + i, from + i, 16);
  std::memcpy(to + count - 4, from + count - 4, 16);
}

}  // namespace

EllipseStamp::EllipseStamp(const EllipseShape& shape, uint32_t pen, uint32_t brush)
    : pen_(pen), brush_(brush) {
  const int64_t width = shape.Width();
  rows_.reserve(static_cast<std::size_t>(shape.Height()));
  for (int64_t y = 0; y < shape.Height(); ++y) {
    const EllipseRow row = shape.Row(y);
    const int64_t outline_run = row.OutlineLeftEnd - row.OutlineLeft + 1;
    const int64_t covered = width - 2 * row.OutlineLeft;
    const int64_t interior = covered - 2 * outline_run;
    const auto offset = static_cast<int32_t>(pixels_.size());
    if (interior < 0) {  // the top and bottom rows: one run of outline
      pixels_.insert(pixels_.end(), static_cast<std::size_t>(covered), pen);
    } else {
      pixels_.insert(pixels_.end(), static_cast<std::size_t>(outline_run), pen);
      pixels_.insert(pixels_.end(), static_cast<std::size_t>(interior), brush);
      pixels_.insert(pixels_.end(), static_cast<std::size_t>(outline_run), pen);
    }
    rows_.push_back({static_cast<int32_t>(row.OutlineLeft), static_cast<int32_t>(covered), offset});
  }
}

void EllipseStamp::Paint(TSurface& surface, int32_t left, int32_t top, int32_t first_row,
                         int32_t last_row) const {
  for (int32_t y = first_row; y < last_row; ++y) {
    const Row& row = rows_[static_cast<std::size_t>(y)];
    CopyPixels(surface.Row(top + y) + left + row.first, pixels_.data() + row.offset, row.count);
  }
}

}  // namespace lcl
