/*
 * Keeps one MT19937 engine for the whole run, seeds it at the first draw after each seed change,
 * and scales its 32-bit outputs into a range.
 */
#include "platform/rtl/random.h"

#include <random>

namespace lcl {
namespace {

struct Generator {
  std::mt19937 engine;
  uint32_t seed = 0;
  bool seeded = false;

  uint32_t Next() {
    if (!seeded) {
      engine.seed(seed);
      seeded = true;
    }
    return static_cast<uint32_t>(engine());
  }
};

Generator& TheGenerator() {
  static Generator generator;
  return generator;
}

}  // namespace

int32_t Random(int32_t range) {
  if (range <= 0) return 0;
  // Example: a range of 10 and an output of 0x80000000 give 10 × 2^31 >> 32 = 5.
  const uint64_t product = static_cast<uint64_t>(range) * TheGenerator().Next();
  return static_cast<int32_t>(product >> 32);
}

void SetRandSeed(uint32_t seed) {
  TheGenerator().seed = seed;
  TheGenerator().seeded = false;
}

}  // namespace lcl
