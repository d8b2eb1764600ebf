/*
 * Runs the falling-circles game on one window, with its state in shared globals. Button1Click
 * starts level 1. Each Timer1Timer tick moves the first LEVEL circles 5 pixels down, repaints them
 * through ZORAVKA and ends the game if one nears the floor. Image1MouseDown catches circles under
 * a press and sends them back up; the seventh catch of a level adds a circle, and reaching level
 * 16 wins.
 */
#include "game/unit1.h"

#include <span>
#include <string_view>

#include "platform/app/resources.h"
#include "platform/graphics/color.h"
#include "platform/rtl/for_loop.h"
#include "platform/rtl/int_to_str.h"
#include "platform/rtl/random.h"

namespace resources {
extern const std::span<const std::string_view> TFORM1_LAYOUT;
}

namespace unit1 {

using lcl::BreakLoop;
using lcl::ContinueLoop;
using lcl::ForTo;
using lcl::IntToStr;
using lcl::Random;

TForm1* Form1 = nullptr;

int32_t LEVEL = 0;
int32_t I = 0;
int32_t K = 0;
lcl::TStaticArray<int32_t, 1, 20> A;
lcl::TStaticArray<int32_t, 1, 20> B;
std::string R;
bool START = false;

// These strings must match the names the stored layout uses for components and handlers.
const lcl::TFormClassInfo& TForm1::ClassInfo() {
  using lcl::PublishedField;
  using lcl::PublishedMethod;
  static const lcl::TFormClassInfo info{
      "TForm1",
      {
          PublishedField("Button1", &TForm1::Button1),
          PublishedField("Edit1", &TForm1::Edit1),
          PublishedField("Image1", &TForm1::Image1),
          PublishedField("Image2", &TForm1::Image2),
          PublishedField("Timer1", &TForm1::Timer1),
      },
      {
          PublishedMethod("Button1Click", &TForm1::Button1Click),
          PublishedMethod("Edit1Change", &TForm1::Edit1Change),
          PublishedMethod("FormCreate", &TForm1::FormCreate),
          PublishedMethod("Image1Click", &TForm1::Image1Click),
          PublishedMethod("Image1MouseDown", &TForm1::Image1MouseDown),
          PublishedMethod("Timer1Timer", &TForm1::Timer1Timer),
          PublishedMethod("reset", &TForm1::reset),
      }};
  return info;
}

void TForm1::Button1Click(TObject*) {
  START = true;
  Image2->SetVisible(false);
  LEVEL = 1;
  reset();
  Timer1->SetEnabled(true);
  // All 20 circles get an x now, though only the first LEVEL move, so a circle that a later level
  // adds already has one.
  ForTo(K, 1, 20, [&] {
    A[K] = Random(Image1->Canvas().Width() - 60) + 30;
    B[K] = 10;
  });
  // The interval starts at 100 and drops by 10 on each catch, so after six catches it is 40.
  Timer1->SetInterval(100);
  I = 0;
}

void TForm1::Edit1Change(TObject*) {}

void TForm1::FormCreate(TObject*) {
  reset();
  R = "";
  Edit1->SetText("");
}

void TForm1::Image1Click(TObject*) {}

void TForm1::Image1MouseDown(TObject*, lcl::TMouseButton, lcl::TShiftState, int32_t X, int32_t Y) {
  if (!START) return;
  ForTo(K, 1, LEVEL, [&] {
    // A square of ±20 pixels around the centre counts. For a circle at (100, 50), presses at x 80
    // to 120 and y 30 to 70 catch it. The walk goes on, so one press can catch several circles.
    if (X >= A[K] - 20 && X <= A[K] + 20 && Y <= B[K] + 20 && Y >= B[K] - 20) {
      reset();
      I = I + 1;
      Timer1->SetEnabled(false);
      Timer1->SetInterval(Timer1->Interval() - 10);
      Timer1->SetEnabled(true);
      A[K] = Random(Image1->Canvas().Width() - 60) + 30;
      B[K] = 0;
      if (I == 7) {
        LEVEL = LEVEL + 1;
        if (LEVEL == 16) {
          Image1->Canvas().Font.Color = lcl::clWhite;
          Image1->Canvas().Font.Height = 50;
          Image1->Canvas().TextOut(85, 250, "vyhral si");
          Timer1->SetEnabled(false);
          START = false;
        }
        // The circle the new level adds enters at the top.
        B[LEVEL] = 0;
        I = 0;
        Timer1->SetInterval(100);
        // A won game is over: no further circle under this press counts.
        if (!START) return BreakLoop;
      }
    }
    return ContinueLoop;
  });
}

void TForm1::Timer1Timer(TObject*) {
  R = IntToStr(LEVEL) + ". level";
  Edit1->SetText(R);
  ForTo(K, 1, LEVEL, [&] { B[K] = B[K] + 5; });
  ZORAVKA();
  ForTo(K, 1, LEVEL, [&] {
    // A circle within 5 pixels of the canvas bottom loses; on a 568-pixel canvas that is from y
    // 563. The check comes after the move and the repaint.
    if (B[K] >= Image1->Canvas().Height() - 5) {
      Image1->Canvas().Font.Color = lcl::clWhite;
      Image1->Canvas().Font.Height = 50;
      Image1->Canvas().TextOut(85, 250, "prehral si");
      Timer1->SetEnabled(false);
      START = false;
    }
  });
}

void TForm1::ZORAVKA() {
  reset();
  Image1->Canvas().Brush.Color = lcl::clRed;
  Image1->Canvas().Brush.Style = lcl::bsSolid;
  ForTo(K, 1, LEVEL, [&] { Image1->Canvas().Ellipse(A[K] - 10, B[K] - 10, A[K] + 10, B[K] + 10); });
}

void TForm1::reset() {
  int32_t W, H, I, J;  // the grid's own counters, not the game's I
  Image1->Canvas().Brush.Color = lcl::clRed;
  Image1->Canvas().FillRect(Image1->ClientRect());
  W = Image1->Canvas().Width();
  H = Image1->Canvas().Height();
  // Only whole 20-pixel cells get a circle. A 463 by 568 canvas gets 23 by 28 circles, and the
  // leftover 3 and 8 pixels keep just the fill.
  ForTo(I, 1, W / 20, [&] {
    ForTo(J, 1, H / 20, [&] { Image1->Canvas().Ellipse(20 * I - 20, 20 * J - 20, 20 * I, 20 * J); });
  });
}

void Initialization() { lcl::LazarusResources.Add("TForm1", "FORMDATA", resources::TFORM1_LAYOUT); }

// Releases the level text; RunProgram calls this after the forms are destroyed.
void Finalization() { R = std::string(); }

}  // namespace unit1
