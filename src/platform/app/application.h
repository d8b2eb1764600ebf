#pragma once
// The application object: prepares the program, creates its forms, runs the
// event loop and reports the failures that leave event handlers.

#include <exception>
#include <functional>

#include "platform/controls/form.h"
#include "platform/imaging/icon.h"

namespace lcl {

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Loads the application icon from the resource "MAINICON", if registered.
  void Initialize();

  // Allocates the form, stores it in the variable, then builds it from its
  // layout. The first form created becomes the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto* form = new Form(this);
    reference = form;
    AddForm(form);
    form->Construct(Form::ClassInfo());
  }

  // Shows the main form and runs the event loop until the application is
  // terminated; closing the main form terminates it.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  TForm* MainForm() const { return main_form_; }
  const TIcon& Icon() const { return icon_; }

  // Reports a failure in a modal message box: OK goes on, Cancel terminates.
  void HandleException(const std::exception& failure);
  // Runs an event handler, passing any failure that leaves it to
  // HandleException. Every event the widget set delivers goes through here.
  void DeliverEvent(const std::function<void()>& handler);

  // Frees the forms, last created first.
  void DestroyForms();

 private:
  void AddForm(TForm* form);

  TForm* main_form_ = nullptr;
  TIcon icon_;
  bool terminated_ = false;
  bool delivering_ = false;  // an event handler is running
};

extern TApplication* Application;

}  // namespace lcl
