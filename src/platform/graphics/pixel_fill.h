#pragma once
// Filling runs of surface pixels with wide stores.

#include <cstdint>
#include <cstring>

namespace lcl {

// Four pixels that the compiler keeps in one vector register, so that a fill
// is a string of 16-byte stores with no loads between them.
typedef uint32_t PixelQuad __attribute__((vector_size(16)));

inline void StoreQuad(uint32_t* p, PixelQuad quad) { std::memcpy(p, &quad, sizeof quad); }

// Writes count pixels from p on. Runs of eight or more are written eight
// pixels a step, and the last step overlaps the one before it instead of
// finishing pixel by pixel.
inline void FillPixels(uint32_t* p, int64_t count, uint32_t pixel) {
  if (count < 4) {
    for (int64_t i = 0; i < count; ++i) p[i] = pixel;
    return;
  }
  const PixelQuad quad{pixel, pixel, pixel, pixel};
  if (count <= 8) {
    StoreQuad(p, quad);
    StoreQuad(p + count - 4, quad);
    return;
  }
  for (int64_t i = 0; i + 8 < count; i += 8) {
    StoreQuad(p + i, quad);
    StoreQuad(p + i + 4, quad);
  }
  StoreQuad(p + count - 8, quad);
  StoreQuad(p + count - 4, quad);
}

}  // namespace lcl
