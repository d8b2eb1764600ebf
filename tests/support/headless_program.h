#pragma once
// Runs the platform on the headless widget set for one test: what the
// program's start-up does, up to the event loop, and its end afterwards.

#include <gtest/gtest.h>

#include <memory>

#include "platform/app/application.h"
#include "platform/app/program.h"
#include "platform/headless/headless_widgetset.h"

class HeadlessPlatform : public ::testing::Test {
 protected:
  void SetUp() override {
    auto widget_set = std::make_unique<lcl::THeadlessWidgetSet>();
    ws = widget_set.get();
    lcl::PlatformInitialization(std::move(widget_set));
  }
  void TearDown() override {
    lcl::Application->DestroyForms();
    lcl::PlatformFinalization();
  }

  lcl::THeadlessWidgetSet* ws = nullptr;
};
