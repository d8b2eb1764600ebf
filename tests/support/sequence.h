#pragma once
// The run's random sequence, worked out independently of the game, so a
// test can tell which number a draw must give.

#include <cstdint>
#include <random>

class RandomSequence {
 public:
  // The n-th draw of the run (counting from 1) as Random(range).
  static int32_t Draw(int n, int32_t range = 403) {
    std::mt19937 engine(0);
    engine.discard(static_cast<unsigned long long>(n - 1));
    return static_cast<int32_t>((static_cast<uint64_t>(range) * engine()) >> 32);
  }
};
