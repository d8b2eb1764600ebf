// The program's start-up and end, in their order, on the headless widget set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/project1.h"
#include "game/unit1.h"
#include "platform/app/application.h"
#include "platform/app/resources.h"
#include "platform/headless/headless_peers.h"
#include "platform/headless/headless_widgetset.h"

namespace {

// Labels in the order they happen: the two recording hooks and the loop scripts push onto it, and
// each RunWith clears it first.
std::vector<std::string> events;
// Points at the widget set MakeHeadless last built, so scripts and tests can drive its window,
// clock and message boxes; ownership goes to RunProgram.
lcl::THeadlessWidgetSet* headless = nullptr;

// Factory handed to RunProgram; it ignores the arguments and keeps the raw pointer before the
// unique_ptr is moved out.
std::unique_ptr<lcl::TWidgetSet> MakeHeadless(int&, char**&) {
  auto widget_set = std::make_unique<lcl::THeadlessWidgetSet>();
  headless = widget_set.get();
  return widget_set;
}

// Runs the game unit's own initialisation, then records whether the "TForm1" layout resource can
// be found, so a test can see it was registered before the event loop starts.
void RecordingInitialization() {
  unit1::Initialization();
  events.push_back(lcl::LazarusResources.Find("TForm1") ? "layout registered" : "no layout");
}

// Whether the application still owned a window when the game unit was finalised.
bool forms_owned_at_finalization = true;

// Samples whether the application still owns any component before the unit finalises, then records
// whether the application object still exists at that point, which tells which of the two was torn
// down first.
void RecordingFinalization() {
  forms_owned_at_finalization = lcl::Application != nullptr && !lcl::Application->Components().empty();
  unit1::Finalization();
  events.push_back(lcl::Application != nullptr ? "unit finalised before the platform"
                                                : "platform gone first");
}

// Runs the whole program on the headless widget set with the recording hooks as its only unit, and
// returns its exit status; the default argv holds just the program name.
int RunWith(const std::function<void()>& script, std::vector<const char*> args = {"project1"}) {
  events.clear();
  const std::vector<lcl::TUnit> units = {{RecordingInitialization, RecordingFinalization}};
  return lcl::RunProgram(static_cast<int>(args.size()), const_cast<char**>(args.data()),
                         MakeHeadless, units, [&] {
                           // Installed before the main body runs, so the script is in place when
                           // the main body enters the event loop.
                           headless->SetLoopScript(script);
                           project1::MainBody();
                         });
}

}  // namespace

TEST(Startup, RunsInOrderAndEndsWithStatusZeroWhenTheWindowCloses) {
  const int status = RunWith([&] {
    events.push_back("in the event loop");
    auto* form = unit1::Form1;
    EXPECT_FALSE(lcl::Application->Icon().Empty());
    // Six images in the application icon, while the window gets only the 16 and 32 pixel sizes.
    EXPECT_EQ(lcl::Application->Icon().Images().size(), 6u);
    auto& window = headless->MainWindow();
    EXPECT_TRUE(window.shown);
    EXPECT_EQ(window.caption, "Form1");
    EXPECT_EQ(window.window, lcl::Bounds(750, 163, 596, 1005));
    EXPECT_EQ(window.icon_sizes, (std::vector<int32_t>{16, 32}));
    EXPECT_EQ(headless->FocusedControl(), form->Button1);
    // Closing the main window is what ends the event loop and lets the run finish.
    headless->CloseMainWindow();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"layout registered", "in the event loop",
                                              "unit finalised before the platform"}));
  EXPECT_EQ(unit1::R, "");
}

TEST(Startup, WindowsAreFreedBeforeTheUnitFinalisations) {
  // Reset to true so that a run whose finalisation never samples the flag fails the check below.
  forms_owned_at_finalization = true;
  const int status = RunWith([] {
    EXPECT_FALSE(lcl::Application->Components().empty());
    headless->CloseMainWindow();
  });
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(forms_owned_at_finalization);
}

TEST(Startup, ClosingDuringAndAfterAGameEndsAtOnce) {
  for (bool finish : {false, true}) {
    const int status = RunWith([&] {
      unit1::Form1->Button1->DeliverClick();
      // 500 ms is five ticks into a game; 20,000 ms passes the 11,100 ms at which a game with no
      // catches is lost.
      headless->Advance(finish ? 20'000 : 500);
      EXPECT_EQ(unit1::START, !finish);
      headless->CloseMainWindow();
    });
    EXPECT_EQ(status, 0);
  }
}

TEST(Startup, UnknownArgumentsChangeNothing) {
  const int status = RunWith([] { headless->CloseMainWindow(); }, {"project1", "--foo", "bar"});
  EXPECT_EQ(status, 0);
}

// With timers unavailable, the click cannot start the game and the failure is shown in a message
// box; answering Cancel asks the application to quit, and the status is still 0.
TEST(Startup, CancelInAFailureReportEndsTheProgramWithStatusZero) {
  const int status = RunWith([] {
    headless->AnswerMessageBoxes(lcl::TModalResult::mrCancel);
    headless->SetTimersUnavailable(true);
    unit1::Form1->Button1->DeliverClick();
    EXPECT_TRUE(headless->QuitRequested());
  });
  EXPECT_EQ(status, 0);
}

TEST(Startup, DamagedIconEndsTheProgramWithItsMessage) {
  events.clear();
  testing::internal::CaptureStderr();
  const char* args[] = {"project1"};
  // Uses the plain unit hooks and its own body instead of RunWith, so nothing is recorded and the
  // damaged resource can be added first.
  const int status = lcl::RunProgram(1, const_cast<char**>(args), MakeHeadless,
                                     {{unit1::Initialization, unit1::Finalization}}, [] {
                                       // Added before Initialize so the icon that Initialize loads
                                       // is this data, which is not an icon.
                                       lcl::LazarusResources.Add("MAINICON", "ICO", {"not an icon"});
                                       lcl::Application->Initialize();
                                       lcl::Application->CreateForm(unit1::Form1);
                                       lcl::Application->Run();
                                     });
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(status, 0);
  // The message on stderr carries the program name as its prefix.
  EXPECT_NE(errors.find("project1: "), std::string::npos);
}
