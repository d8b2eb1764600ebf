// The run-time helpers: the random sequence, number texts and counting loops.

#include <gtest/gtest.h>

#include <array>

#include "platform/rtl/for_loop.h"
#include "platform/rtl/int_to_str.h"
#include "platform/rtl/random.h"
#include "platform/rtl/static_array.h"

TEST(Random, RunStartsWithTheSequenceOfSeedZero) {
  lcl::SetRandSeed(0);
  // Seed 0 fixes the run, so these are the first three draws below 403.
  EXPECT_EQ(lcl::Random(403), 221);
  EXPECT_EQ(lcl::Random(403), 238);
  EXPECT_EQ(lcl::Random(403), 288);
}

TEST(Random, FirstTwentyDrawsAreTheFirstDeal) {
  lcl::SetRandSeed(0);
  // Each entry is a draw plus 30: 251 is the first draw, 221, plus 30; the twenty-first draw, 349,
  // is checked after the loop.
  const std::array<int32_t, 20> deal = {251, 268, 318, 370, 272, 375, 249, 371, 200, 281,
                                        290, 184, 206, 149, 389, 52,  418, 139, 184, 222};
  for (int32_t x : deal) EXPECT_EQ(lcl::Random(403) + 30, x);
  EXPECT_EQ(lcl::Random(403) + 30, 349);
}

TEST(Random, RangeOfOneTakesTheNextNumber) {
  lcl::SetRandSeed(0);
  EXPECT_EQ(lcl::Random(1), 0);
  // Random(1) still takes a number from the run, so the next call gets the second draw, 238.
  EXPECT_EQ(lcl::Random(403), 238);  // the run's second draw
}

TEST(Random, StaysWithinItsRange) {
  lcl::SetRandSeed(0);
  int32_t lowest = 403, highest = -1;
  for (int n = 0; n < 200'000; ++n) {
    const int32_t r = lcl::Random(403);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  // Over 200000 draws both ends of 0 to 402 are reached and nothing outside them is.
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, 402);
  EXPECT_EQ(lcl::Random(1), 0);
  EXPECT_EQ(lcl::Random(0), 0);
}

TEST(IntToStr, GivesPlainDecimalDigits) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"}, {1, "1"}, {15, "15"}, {16, "16"}, {-7, "-7"}, {2147483647, "2147483647"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(lcl::IntToStr(value), text);
}

TEST(ForTo, LeavesTheIndexAtTheLastValue) {
  int32_t k = -1, runs = 0;
  lcl::ForTo(k, 1, 20, [&] { ++runs; });
  EXPECT_EQ(runs, 20);
  // The index ends at the last value, 20, not one past it as in a C++ for loop.
  EXPECT_EQ(k, 20);
}

TEST(ForTo, EmptyRangeRunsNothingAndLeavesTheFirstValue) {
  int32_t k = 9, runs = 0;
  lcl::ForTo(k, 1, 0, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  // The index is set to the first value, 1, even though the body never runs.
  EXPECT_EQ(k, 1);
}

TEST(ForTo, WorksOutItsBoundOnce) {
  int32_t k = 0, bound = 3, runs = 0;
  lcl::ForTo(k, 1, bound, [&] {
    ++runs;
    bound = 10;
  });
  // The bound is read once on entry, so raising it to 10 inside the body does not extend the loop
  // past 3 runs.
  EXPECT_EQ(runs, 3);
}

TEST(ForTo, BreakEndsTheLoopAtThatIndex) {
  int32_t k = 0;
  lcl::ForTo(k, 1, 20, [&] { return k == 5 ? lcl::BreakLoop : lcl::ContinueLoop; });
  // A body that returns BreakLoop stops the loop and leaves the index at that run's value.
  EXPECT_EQ(k, 5);
}

TEST(StaticArray, IndexesFromItsLowBoundAndRefusesOthers) {
  lcl::TStaticArray<int32_t, 1, 20> a;
  a[1] = 7;
  a[20] = 9;
  EXPECT_EQ(a[1], 7);
  EXPECT_EQ(a[20], 9);
  // Elements start at zero, and only indexes 1 to 20 are accepted.
  EXPECT_EQ(a[2], 0);
  EXPECT_THROW(a[0], lcl::ERangeError);
  EXPECT_THROW(a[21], lcl::ERangeError);
}
