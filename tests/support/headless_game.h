#pragma once
// The game as the program runs it up to its event loop, on the headless
// widget set, and its end: for tests, benchmarks and fuzzing alike.

#include <cstdint>
#include <memory>

#include "game/project1.h"
#include "game/unit1.h"
#include "platform/app/application.h"
#include "platform/app/program.h"
#include "platform/headless/headless_widgetset.h"
#include "platform/rtl/random.h"

namespace game_support {

// The game's globals and the random sequence as a fresh run has them.
inline void LoadGameState() {
  lcl::SetRandSeed(0);
  unit1::LEVEL = unit1::I = unit1::K = 0;
  for (int32_t k = 1; k <= 20; ++k) unit1::A[k] = unit1::B[k] = 0;
  unit1::R.clear();
  unit1::START = false;
}

// The platform on a new headless widget set whose event loop returns at once.
inline lcl::THeadlessWidgetSet& InitializeHeadlessPlatform() {
  auto widget_set = std::make_unique<lcl::THeadlessWidgetSet>();
  widget_set->SetLoopScript([] {});
  lcl::THeadlessWidgetSet& headless = *widget_set;
  lcl::PlatformInitialization(std::move(widget_set));
  return headless;
}

// The whole start-up, with the window shown holding the empty board.
class HeadlessGame {
 public:
  HeadlessGame() : widget_set_(InitializeHeadlessPlatform()) {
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

  lcl::THeadlessWidgetSet& WidgetSet() const { return widget_set_; }
  unit1::TForm1& Form() const { return *unit1::Form1; }

 private:
  lcl::THeadlessWidgetSet& widget_set_;
};

}  // namespace game_support
