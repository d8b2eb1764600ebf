#pragma once
// The game's window, its state and its handlers.

#include <cstdint>
#include <string>

#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/timer.h"
#include "platform/rtl/static_array.h"

namespace unit1 {

using lcl::TObject;

class TForm1 : public lcl::TForm {
 public:
  using TForm::TForm;

  lcl::TButton* Button1 = nullptr;
  lcl::TEdit* Edit1 = nullptr;
  lcl::TImage* Image1 = nullptr;
  lcl::TImage* Image2 = nullptr;
  lcl::TTimer* Timer1 = nullptr;

  void Button1Click(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void FormCreate(TObject* Sender);
  void Image1Click(TObject* Sender);
  void Image1MouseDown(TObject* Sender, lcl::TMouseButton Button, lcl::TShiftState Shift,
                       int32_t X, int32_t Y);
  void Timer1Timer(TObject* Sender);
  void reset();

  // The published fields and methods, by name, for the stored layout.
  static const lcl::TFormClassInfo& ClassInfo();

 private:
  // Repaints the board with the falling circles; the tick's alone.
  void ZORAVKA();
};

extern TForm1* Form1;

// The game state, shared by all handlers.
extern int32_t LEVEL;  // the level, and the number of circles in play
extern int32_t I;      // catches in the current level
extern int32_t K;      // the index of every walk over the circles
extern lcl::TStaticArray<int32_t, 1, 20> A;  // x centres of the circles
extern lcl::TStaticArray<int32_t, 1, 20> B;  // y centres of the circles
extern std::string R;  // the level text last written into the level box
extern bool START;     // a game runs and presses on the play area count

void Initialization();
void Finalization();

}  // namespace unit1
