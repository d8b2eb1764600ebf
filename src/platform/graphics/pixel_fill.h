#pragma once
// Filling a run of surface pixels with one value in 16-byte stores.

#include <cstdint>
#include <cstring>

namespace lcl {

// Writes count pixels from p on. Runs of four or more are written four
// pixels a store, the last store overlapping the one before it, so short
// runs (the rows of small ellipses) cost a store or two; this does not
// depend on the compiler vectorising a loop.
inline void FillPixels(uint32_t* p, int64_t count, uint32_t pixel) {
  if (count < 4) {
    for (int64_t i = 0; i < count; ++i) p[i] = pixel;
    return;
  }
  const uint32_t quad[4] = {pixel, pixel, pixel, pixel};
  for (int64_t i = 0; i + 4 < count; i += 4) std::memcpy(p + i, quad, sizeof quad);
  std::memcpy(p + count - 4, quad, sizeof quad);
}

}  // namespace lcl
