// A small program on the GTK widget set for the end-to-end tests: the test
// form, whose handlers write a line to standard output for each call. Its
// argument chooses what they do besides:
//   (none)        nothing;
//   click-fails   a click on the button raises "the click failed";
//   change-fails  a click on the button starts the clock, whose tick stops
//                 it and sets a new text in the edit box, and the box's
//                 OnChange raises "the change failed".

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/app/program.h"
#include "platform/gtk2/gtk2_widgetset.h"
#include "platform/rtl/exceptions.h"
#include "support/test_form.h"

namespace {

enum class TMode { kPlain, kClickFails, kChangeFails };

constexpr lcl::TColor kImageColor = 0x00FF00;  // green: the tests wait for it to show

// Flushed at once: the tests read the lines while the program runs.
void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

std::string ButtonName(lcl::TMouseButton button) {
  switch (button) {
    case lcl::mbLeft:
      return "left";
    case lcl::mbRight:
      return "right";
    case lcl::mbMiddle:
      return "middle";
    case lcl::mbExtra1:
      return "extra1";
    case lcl::mbExtra2:
      return "extra2";
  }
  return "unknown";
}

void BindHandlers(TTestForm& form, TMode mode) {
  form.Image1->OnMouseDown = [](lcl::TObject*, lcl::TMouseButton button, lcl::TShiftState,
                                int32_t x, int32_t y) {
    Say("mouse down " + std::to_string(x) + "," + std::to_string(y) + " " + ButtonName(button));
  };
  form.Image1->OnClick = [](lcl::TObject*) { Say("image click"); };
  form.Button1->OnClick = [&form, mode](lcl::TObject*) {
    Say("click");
    if (mode == TMode::kClickFails) throw lcl::Exception("the click failed");
    if (mode == TMode::kChangeFails) form.Timer1->SetEnabled(true);
  };
  form.Edit1->OnChange = [&form, mode](lcl::TObject*) {
    Say("change " + form.Edit1->Text());
    if (mode == TMode::kChangeFails) throw lcl::Exception("the change failed");
  };
  form.Timer1->SetOnTimer([&form, ticks = 0](lcl::TObject*) mutable {
    Say("tick");
    form.Timer1->SetEnabled(false);
    form.Edit1->SetText("tick " + std::to_string(++ticks));
    Say("tick went on");
  });
}

void MainBody(TMode mode) {
  lcl::Application->Initialize();
  TTestForm* form = CreateTestForm();
  form->Image1->Canvas().Brush.Color = kImageColor;
  form->Image1->Canvas().FillRect(form->Image1->ClientRect());
  BindHandlers(*form, mode);
  lcl::Application->Run();
}

TMode ModeOf(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "click-fails") return TMode::kClickFails;
  if (mode == "change-fails") return TMode::kChangeFails;
  return TMode::kPlain;
}

}  // namespace

int main(int argc, char* argv[]) {
  const TMode mode = ModeOf(argc, argv);
  return lcl::RunProgram(argc, argv, lcl::CreateGtk2WidgetSet, {}, [mode] { MainBody(mode); });
}
