// The window as its stored layout builds it.

#include <gtest/gtest.h>

#include "platform/headless/headless_peers.h"
#include "support/game_fixture.h"
#include "support/headless_program.h"

using namespace unit1;

// All of these are the values stored in the form's layout.
TEST_F(Game, WindowHasItsStoredPlaceSizeAndTitle) {
  EXPECT_EQ(form->Name(), "Form1");
  EXPECT_EQ(form->Caption(), "Form1");
  EXPECT_EQ(form->Left(), 750);
  EXPECT_EQ(form->Top(), 163);
  EXPECT_EQ(form->ClientWidth(), 596);
  EXPECT_EQ(form->ClientHeight(), 1005);
  EXPECT_EQ(form->ActiveControl(), form->Button1);
  // The platform's focus matches the form's ActiveControl from the start.
  EXPECT_EQ(ws->FocusedControl(), form->Button1);
}

TEST_F(Game, ControlsAreCreatedInStoredOrderWithTheirFields) {
  const std::vector<lcl::TComponent*> expected = {form->Image1, form->Image2, form->Button1,
                                                  form->Edit1, form->Timer1};
  // The creation order is the stored order, not the order of the fields.
  EXPECT_EQ(form->Components(), expected);
  const char* names[] = {"Image1", "Image2", "Button1", "Edit1", "Timer1"};
  for (size_t n = 0; n < expected.size(); ++n) EXPECT_EQ(expected[n]->Name(), names[n]);
}

struct Placement {
  const char* name;
  lcl::TRect bounds;
};

TEST_F(Game, ControlsLieWhereTheLayoutPutsThem) {
  // Bounds takes left, top, width and height; Image2 is 2 pixels wider and 40 taller than Image1,
  // which leaves strips only the title picture covers.
  const Placement placements[] = {
      {"Image1", lcl::Bounds(64, 304, 463, 568)},
      {"Image2", lcl::Bounds(64, 304, 465, 608)},
      {"Button1", lcl::Bounds(408, 200, 121, 81)},
      {"Edit1", lcl::Bounds(64, 240, 160, 38)},
  };
  for (const Placement& p : placements) {
    auto* control = dynamic_cast<lcl::TControl*>(form->FindComponent(p.name));
    ASSERT_NE(control, nullptr) << p.name;
    EXPECT_EQ(control->BoundsRect(), p.bounds) << p.name;
    EXPECT_TRUE(control->Visible()) << p.name;
  }
}

TEST_F(Game, ButtonAndLevelBoxHaveTheirCaptionsFontsAndTabOrder) {
  EXPECT_EQ(form->Button1->Caption(), "\xC5\xA0tart");
  // A negative font height gives the height of the characters in pixels, without internal leading.
  EXPECT_EQ(form->Button1->Font().Height, -20);
  EXPECT_EQ(form->Button1->Font().Name, "Sans");
  EXPECT_TRUE(form->Button1->Font().Style.Contains(lcl::fsBold));
  EXPECT_FALSE(form->Button1->ParentFont());
  EXPECT_EQ(form->Button1->TabOrder(), 0);
  EXPECT_EQ(form->Edit1->Font().Height, -23);
  EXPECT_EQ(form->Edit1->Font().Name, "Sans");
  EXPECT_TRUE(form->Edit1->Font().Style.Contains(lcl::fsBold));
  EXPECT_EQ(form->Edit1->TabOrder(), 1);

  // The headless peer shows what reached the platform, beyond what the control itself stores.
  auto& button = dynamic_cast<lcl::THeadlessButtonPeer&>(*form->Button1->Peer());
  EXPECT_EQ(button.caption, "\xC5\xA0tart");
  EXPECT_EQ(button.font.Height, -20);
  // Tab moves through the two tab stops in TabOrder and wraps back to the first.
  ws->PressTab();
  EXPECT_EQ(ws->FocusedControl(), form->Edit1);
  ws->PressTab();
  EXPECT_EQ(ws->FocusedControl(), form->Button1);
}

TEST_F(Game, ReturnOnTheFocusedButtonStartsAGame) {
  // Return on the focused button clicks it, which runs Button1's OnClick.
  ws->PressReturn();
  EXPECT_TRUE(START);
  EXPECT_FALSE(form->Image2->Visible());
}

TEST_F(Game, ClockIsStoredStoppedWithItsHandlerBound) {
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 100u);
  EXPECT_TRUE(static_cast<bool>(form->Timer1->OnTimer()));
  // Stored disabled with interval 100, so the platform holds no timer until a start.
  EXPECT_EQ(ws->RunningTimers(), 0u);
}

TEST_F(Game, EventsAreBoundToTheirHandlers) {
  EXPECT_TRUE(static_cast<bool>(form->OnCreate));
  EXPECT_TRUE(static_cast<bool>(form->Image1->OnClick));
  EXPECT_TRUE(static_cast<bool>(form->Image1->OnMouseDown));
  EXPECT_TRUE(static_cast<bool>(form->Button1->OnClick));
  EXPECT_TRUE(static_cast<bool>(form->Edit1->OnChange));
  EXPECT_FALSE(static_cast<bool>(form->Image2->OnClick));
  EXPECT_FALSE(static_cast<bool>(form->Image2->OnMouseDown));
  // The binding reaches this window's handler: a press after the start catches.
  Start();
  // Calls the bound handler directly, with Image1 as sender, at (251, 10), where Start puts circle
  // 1.
  form->Image1->OnMouseDown(form->Image1, lcl::mbLeft, {}, 251, 10);
  EXPECT_EQ(I, 1);
}

TEST_F(Game, TitlePictureIsTheStoredJpeg) {
  lcl::TGraphic* title = form->Image2->Picture().Graphic();
  ASSERT_NE(title, nullptr);
  EXPECT_STREQ(title->ClassName(), "TJpegImage");
  EXPECT_EQ(title->Width(), 960);
  EXPECT_EQ(title->Height(), 709);
}

// Builds the form itself rather than through the Game fixture, so that FormCreate can be wrapped
// before construction.
TEST_F(HeadlessPlatform, StoredTextIsInTheLevelBoxWhenOnCreateFires) {
  unit1::Initialization();
  // The real class, with a FormCreate that looks before it empties the box.
  lcl::TFormClassInfo info = TForm1::ClassInfo();
  std::string text_at_create;
  for (lcl::TPublishedMethod& method : info.Methods)
    if (method.Name == "FormCreate")
      method.Method = lcl::TPublishedNotify([&](lcl::TForm& window, lcl::TObject* sender) {
        auto& form1 = static_cast<TForm1&>(window);
        text_at_create = form1.Edit1->Text();
        form1.FormCreate(sender);
      });
  // Owned by Application.
  auto* window = new TForm1(lcl::Application);
  // Construct applies the stored layout and fires OnCreate, which runs the wrapper.
  window->Construct(info);
  // The stored text is in place when OnCreate fires, and FormCreate empties it.
  EXPECT_EQ(text_at_create, "Edit1");
  EXPECT_EQ(window->Edit1->Text(), "");
  unit1::Finalization();
}
