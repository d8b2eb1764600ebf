#pragma once
// Runs the platform on the headless widget set for one test: what the
// program's start-up does, up to the event loop, and its end afterwards.

#include <gtest/gtest.h>

#include <memory>

#include "platform/app/application.h"
#include "platform/app/program.h"
#include "platform/headless/headless_widgetset.h"
#include "support/headless_game.h"

class HeadlessPlatform : public ::testing::Test {
 protected:
  void SetUp() override { ws = &game_support::InitializeHeadlessPlatform(); }
  void TearDown() override {
    lcl::Application->DestroyForms();
    lcl::PlatformFinalization();
  }

  lcl::THeadlessWidgetSet* ws = nullptr;
};
