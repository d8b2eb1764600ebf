// The GTK widget set under the probe: how presses come to a handler, and how
// a failure in a handler is reported on the real window.

#include <gtest/gtest.h>

#include <thread>

#include "e2e/probe_session.h"

namespace e2e {
namespace {

constexpr lcl::TPoint kImagePoint{30, 40};
const std::string kPressLine = "mouse down 30,40 left";

// GDK follows the second press of a double click with a double-click event,
// and the third of a triple click with a triple-click event: neither is a
// press of its own.
class PressCountTest : public ::testing::TestWithParam<int> {};

TEST_P(PressCountTest, EveryPressOfAQuickSeriesRunsTheMouseDownHandlerOnce) {
  const int presses = GetParam();
  TProbeSession probe;
  probe.ClickImage(kImagePoint, 1, presses);
  ASSERT_TRUE(probe.WaitForLines("image click", presses)) << probe.Output();
  // Time for an event that comes late.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(probe.CountLines(kPressLine), presses) << probe.Output();
}

INSTANTIATE_TEST_SUITE_P(Clicks, PressCountTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return std::to_string(info.param) + "Presses"; });

// A handler that fails, and what of it the probe says before the failure.
struct TFailingHandler {
  std::string name;
  std::string mode;          // the probe's argument
  std::string failing_line;  // the failing handler's line
  std::string skipped_line;  // what an outer handler would say after the failure; "" if none

  friend void PrintTo(const TFailingHandler& handler, std::ostream* out) { *out << handler.name; }
};

// A click on the probe's button sets the failure off.
class FailureTest : public ::testing::TestWithParam<TFailingHandler> {
 protected:
  void SetUp() override {
    probe_ = std::make_unique<TProbeSession>(std::vector<std::string>{GetParam().mode});
    probe_->ClickButton();
    box_ = probe_->WaitForMessageBox();
  }

  std::unique_ptr<TProbeSession> probe_;
  std::optional<Window> box_;
};

TEST_P(FailureTest, ShowsTheMessageBoxOverTheWindowOnceTheHandlersAreLeft) {
  ASSERT_TRUE(box_) << "no message box came; probe output:\n" << probe_->Output();
  EXPECT_EQ(probe_->Display().TransientFor(*box_), probe_->MainWindow());
  EXPECT_EQ(probe_->CountLines(GetParam().failing_line), 1) << probe_->Output();
  if (!GetParam().skipped_line.empty()) {
    EXPECT_EQ(probe_->CountLines(GetParam().skipped_line), 0) << probe_->Output();
  }
}

TEST_P(FailureTest, OkGoesOnWithTheNextEvent) {
  ASSERT_TRUE(box_) << "no message box came; probe output:\n" << probe_->Output();
  probe_->KeysTo(*box_, {"alt+o"});
  ASSERT_TRUE(probe_->WaitUntilNoMessageBox()) << "the message box stays after OK";
  EXPECT_FALSE(probe_->WaitForExit(0s)) << "the probe has ended";
  probe_->ClickImage(kImagePoint);
  EXPECT_TRUE(probe_->WaitForLines(kPressLine, 1)) << probe_->Output();
  EXPECT_EQ(probe_->Close(), 0);
}

TEST_P(FailureTest, CancelEndsTheProgramWithStatus0) {
  ASSERT_TRUE(box_) << "no message box came; probe output:\n" << probe_->Output();
  probe_->KeysTo(*box_, {"alt+c"});
  EXPECT_EQ(probe_->WaitForExit(5s), 0) << probe_->Output();
}

INSTANTIATE_TEST_SUITE_P(Handlers, FailureTest,
                         ::testing::Values(TFailingHandler{"Click", "click-fails", "click", ""},
                                           // The tick sets the edit box's text, whose OnChange runs
                                           // inside the tick's handler and fails.
                                           TFailingHandler{"ChangeInsideATick", "change-fails",
                                                           "change tick 1", "tick went on"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
