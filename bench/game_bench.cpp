// The cost of the game's own handlers on the real window, built from its
// stored layout on the headless widget set: painting the empty board, a
// clock tick of the last level, and a catch.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/headless_game.h"

namespace {

using unit1::A;
using unit1::B;
using unit1::I;
using unit1::LEVEL;

using game_support::HeadlessGame;

void Start(const HeadlessGame& game) { game.Form().Button1->DeliverClick(); }

void BM_Reset(benchmark::State& state) {
  HeadlessGame game;
  for (auto _ : state) {
    game.Form().reset();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Reset);

// Fifteen circles spread over the play area, the lowest well above the
// loss line even after its five pixels of fall.
void PlaceFifteenCircles() {
  for (int32_t k = 1; k <= 15; ++k) {
    A[k] = 30 + 26 * (k - 1);
    B[k] = 10 + 35 * (k - 1);
  }
}

void BM_Tick15(benchmark::State& state) {
  HeadlessGame game;
  Start(game);
  LEVEL = 15;
  for (auto _ : state) {
    PlaceFifteenCircles();  // the tick moved them down
    game.Form().Timer1Timer(game.Form().Timer1);
    benchmark::ClobberMemory();
  }
  if (!unit1::START) state.SkipWithError("the game was lost");
}
BENCHMARK(BM_Tick15);

// Every press catches circle 1 at its centre and no other: the others lie
// far below the top, where each catch puts circle 1 back. Before the
// seventh catch of the level, which would win, the level starts over.
void BM_Catch(benchmark::State& state) {
  HeadlessGame game;
  Start(game);
  LEVEL = 15;
  PlaceFifteenCircles();
  B[1] = 10;
  for (int32_t k = 2; k <= 15; ++k) B[k] += 100;
  int64_t earlier_catches = 0;  // of the levels started over
  for (auto _ : state) {
    game.Form().Image1MouseDown(game.Form().Image1, lcl::mbLeft, {}, A[1], B[1]);
    if (I == 6) {
      earlier_catches += I;
      I = 0;
      game.Form().Timer1->SetInterval(100);
    }
    benchmark::ClobberMemory();
  }
  if (!unit1::START || LEVEL != 15 || earlier_catches + I != state.iterations())
    state.SkipWithError("a press did not catch exactly one circle");
}
BENCHMARK(BM_Catch);

}  // namespace
