#pragma once
// The real game window, built from the real stored layout on the headless
// widget set, with helpers that speak in play-area coordinates.

#include <cstdint>

#include "game/project1.h"
#include "game/unit1.h"
#include "platform/rtl/random.h"
#include "support/headless_program.h"

class Game : public HeadlessPlatform {
 protected:
  void SetUp() override {
    HeadlessPlatform::SetUp();
    ResetGameState();
    for (const lcl::TUnit& unit : project1::Units()) unit.Initialization();
    ws->SetLoopScript([] {});  // Run shows the window and returns
    project1::MainBody();
    form = unit1::Form1;
  }
  void TearDown() override {
    lcl::Application->DestroyForms();
    unit1::Finalization();
    HeadlessPlatform::TearDown();
  }

  // The game's globals as the program loads them.
  static void ResetGameState() {
    lcl::SetRandSeed(0);
    unit1::LEVEL = unit1::I = unit1::K = unit1::J = 0;
    for (int32_t k = 1; k <= 20; ++k) unit1::A[k] = unit1::B[k] = 0;
    unit1::R.clear();
    unit1::START = false;
  }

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

  unit1::TForm1* form = nullptr;
};
