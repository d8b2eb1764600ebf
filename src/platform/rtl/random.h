#pragma once
// The run-time library's pseudo-random generator: one MT19937 sequence for
// the whole run, seeded with RandSeed (0 unless changed) at its first draw.

#include <cstdint>

namespace lcl {

// A uniform integer from 0 to range - 1: the upper 32 bits of range times the
// next 32-bit output. A range of 0 or less gives 0 and draws nothing.
int32_t Random(int32_t range);

// Makes the next draw start the sequence again from the given seed.
void SetRandSeed(uint32_t seed);

}  // namespace lcl
