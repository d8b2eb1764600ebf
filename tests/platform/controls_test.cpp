// Controls: text and visibility rules, presses, repaints, failure reports.

#include <gtest/gtest.h>

#include "platform/headless/headless_peers.h"
#include "platform/rtl/exceptions.h"
#include "support/headless_program.h"
#include "support/test_form.h"

class Controls : public HeadlessPlatform {
 protected:
  // Shows a fresh test form and paints whatever it queued, then empties its call log, so each test
  // starts with nothing pending to repaint and sees only the handler calls it causes itself.
  void SetUp() override {
    HeadlessPlatform::SetUp();
    form = CreateTestForm();
    form->Show();
    ws->PaintPending();
    form->calls.clear();
  }
  TTestForm* form = nullptr;
};

// Builds a second form next to the fixture's one; its log holds only FormCreate, so loading the
// stored text "Edit1" into the edit box fires no Edit1Change.
TEST_F(Controls, FormCreateRunsOnceWithEveryControlInPlace) {
  auto* fresh = CreateTestForm();
  EXPECT_EQ(fresh->calls, std::vector<std::string>{"FormCreate"});
  EXPECT_NE(fresh->Timer1, nullptr);
  EXPECT_EQ(fresh->Edit1->Text(), "Edit1");  // the stored text is no change to report
}

// Setting the text the box already has fires nothing; a different text fires one Edit1Change and
// reaches the peer as well.
TEST_F(Controls, SettingTheShownTextDoesNothing) {
  form->Edit1->SetText("Edit1");
  EXPECT_TRUE(form->calls.empty());
  form->Edit1->SetText("other");
  EXPECT_EQ(form->calls, std::vector<std::string>{"Edit1Change"});
  EXPECT_EQ(dynamic_cast<lcl::THeadlessEditPeer&>(*form->Edit1->Peer()).text, "other");
}

// Each typed character is one change, so two characters give two calls; setting the text that
// typing produced adds none.
TEST_F(Controls, TypingReportsEveryChange) {
  ws->Type(*form->Edit1, "xy");
  EXPECT_EQ(form->Edit1->Text(), "Edit1xy");
  EXPECT_EQ(form->calls.size(), 2u);
  form->Edit1->SetText("Edit1xy");
  EXPECT_EQ(form->calls.size(), 2u);
}

// Image1 lies at 10,50 in the client area, so a click at 20,60 reaches its handler as 10,10; once
// it is hidden, the same click adds no call to the log.
TEST_F(Controls, HiddenGraphicControlLetsPressesThrough) {
  ws->Click(20, 60);
  EXPECT_EQ(form->calls, (std::vector<std::string>{"Image1MouseDown 10,10", "Image1Click"}));
  form->Image1->SetVisible(false);
  const int repaints = ws->RepaintCount();
  form->Image1->SetVisible(false);  // the value it has: nothing happens
  ws->PaintPending();
  EXPECT_EQ(ws->RepaintCount(), repaints + 1);  // only the first hide marked it
  ws->Click(20, 60);
  EXPECT_EQ(form->calls.size(), 2u);
}

// The press lands on Image1 and the release at 250,190 is outside it, so only the mouse-down is
// logged and no click follows.
TEST_F(Controls, ClickNeedsTheReleaseOverTheSameControl) {
  ws->Press(20, 60);
  ws->Release(250, 190);
  EXPECT_EQ(form->calls, std::vector<std::string>{"Image1MouseDown 10,10"});
}

// The tick handler draws 50 ellipses, yet they are painted to the screen in a single repaint.
TEST_F(Controls, ManyDrawingsInOneHandlerGiveOneRepaint) {
  ws->PaintPending();
  const int repaints = ws->RepaintCount();
  form->on_tick = [&] {
    for (int n = 0; n < 50; ++n) form->Image1->Canvas().Ellipse(n, n, n + 20, n + 20);
  };
  form->Timer1->SetEnabled(true);
  // 100 ms is one period of the stored interval, so exactly one tick runs.
  ws->Advance(100);
  EXPECT_EQ(ws->RepaintCount(), repaints + 1);
  // The screen shows the surface as the handler left it.
  EXPECT_EQ(ws->Screen().ColorAt(10 + 50 + 10, 50 + 50 + 10),
            form->Image1->Canvas().Surface().ColorAt(60, 60));
}

TEST_F(Controls, ButtonActivationRunsItsHandler) {
  // The layout's ActiveControl makes Button1 the focused control after Show, so Return goes to it.
  EXPECT_EQ(ws->FocusedControl(), form->Button1);
  ws->PressReturn();
  EXPECT_EQ(form->calls, std::vector<std::string>{"Button1Click"});
}

TEST_F(Controls, ImageCanvasIsMadeAtTheControlsSizeOnFirstUse) {
  // The first use makes a 100 by 80 surface, the size of Image1; later calls return the same
  // canvas, and a later SetBounds does not resize it.
  lcl::TCanvas& canvas = form->Image1->Canvas();
  EXPECT_EQ(canvas.Surface().Width(), 100);
  EXPECT_EQ(canvas.Surface().Height(), 80);
  EXPECT_EQ(&form->Image1->Canvas(), &canvas);
  form->Image1->SetBounds(0, 0, 300, 300);
  EXPECT_EQ(form->Image1->Canvas().Surface().Width(), 100);
}

TEST_F(Controls, FailureInANestedHandlerLeavesTheOuterOneToo) {
  form->Edit1->OnChange = [](lcl::TObject*) { throw lcl::Exception("change failed"); };
  bool went_on = false;
  form->on_tick = [&] {
    // The OnChange exception leaves this handler at once, so went_on stays false, and the failure
    // is reported in one message box, not one per handler.
    form->Edit1->SetText("new");
    went_on = true;
  };
  form->Timer1->SetEnabled(true);
  ws->Advance(100);
  EXPECT_FALSE(went_on);
  EXPECT_EQ(ws->MessageBoxTexts().size(), 1u);
}

TEST_F(Controls, ClosingTheMainWindowEndsTheLoop) {
  // Closing the main window both terminates the application and asks the loop to quit.
  ws->CloseMainWindow();
  EXPECT_TRUE(lcl::Application->Terminated());
  EXPECT_TRUE(ws->QuitRequested());
}
