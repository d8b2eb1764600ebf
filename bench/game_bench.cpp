// The cost of the game's own handlers on the real window, built from its
// stored layout on the headless widget set: painting the empty board, a
// clock tick of the last level, and a catch.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "game/project1.h"
#include "game/unit1.h"
#include "platform/app/application.h"
#include "platform/app/program.h"
#include "platform/headless/headless_widgetset.h"
#include "platform/rtl/random.h"

namespace {

using unit1::A;
using unit1::B;
using unit1::I;
using unit1::LEVEL;

// The program's start-up up to the event loop, and its end: the window
// exists, is shown and holds the empty board.
class HeadlessGame {
 public:
  HeadlessGame() {
    auto widget_set = std::make_unique<lcl::THeadlessWidgetSet>();
    widget_set->SetLoopScript([] {});  // Run shows the window and returns
    lcl::PlatformInitialization(std::move(widget_set));
    LoadGameState();
    for (const lcl::TUnit& unit : project1::Units()) unit.Initialization();
    project1::MainBody();
  }
  ~HeadlessGame() {
    lcl::Application->DestroyForms();
    for (const lcl::TUnit& unit : project1::Units()) unit.Finalization();
    lcl::PlatformFinalization();
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  unit1::TForm1& Form() const { return *unit1::Form1; }
  void Start() const { Form().Button1->DeliverClick(); }

 private:
  // The globals as a fresh run of the program has them.
  static void LoadGameState() {
    lcl::SetRandSeed(0);
    unit1::LEVEL = unit1::I = unit1::K = unit1::J = 0;
    for (int32_t k = 1; k <= 20; ++k) A[k] = B[k] = 0;
    unit1::R.clear();
    unit1::START = false;
  }
};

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
  game.Start();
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
  game.Start();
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
