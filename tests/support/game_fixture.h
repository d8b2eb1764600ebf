#pragma once
// The real game window, built from the real stored layout on the headless
// widget set, with helpers that speak in play-area coordinates.

#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "support/headless_game.h"

class Game : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.emplace();
    ws = &game_->WidgetSet();
    form = &game_->Form();
  }
  void TearDown() override { game_.reset(); }

  // The play area lies at (64, 304) in the window's client area.
  static constexpr int32_t kPlayLeft = 64;
  static constexpr int32_t kPlayTop = 304;

  void PressPlayArea(int32_t x, int32_t y, lcl::TMouseButton button = lcl::mbLeft) {
    ws->Press(kPlayLeft + x, kPlayTop + y, button);
    ws->Release(kPlayLeft + x, kPlayTop + y, button);
  }
  // The start button, activated as a click or from the keyboard would.
  void Start() {
    form->Button1->DeliverClick();
    ws->PaintPending();
  }
  // Waits for the next tick of the clock.
  void Tick() { ws->Advance(ws->NextTickDue() - ws->Now()); }
  // Presses on the centre of circle k, catching it.
  void Catch(int32_t k) { PressPlayArea(unit1::A[k], unit1::B[k]); }
  const lcl::TSurface& Board() { return form->Image1->Canvas().Surface(); }

  lcl::THeadlessWidgetSet* ws = nullptr;
  unit1::TForm1* form = nullptr;

 private:
  std::optional<game_support::HeadlessGame> game_;
};
