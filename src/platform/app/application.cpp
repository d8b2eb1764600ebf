#include "platform/app/application.h"

#include "platform/app/resources.h"
#include "platform/app/widgetset.h"
#include "platform/rtl/exceptions.h"

namespace lcl {

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() { DestroyForms(); }

void TApplication::Initialize() {
  WidgetSet();  // there must be one by now
  if (const TLResource* icon = LazarusResources.Find("MAINICON")) icon_.LoadFromBytes(icon->Bytes());
}

void TApplication::AddForm(TForm* form) {
  if (main_form_ == nullptr) main_form_ = form;
}

void TApplication::Run() {
  if (terminated_) return;
  if (main_form_ != nullptr) main_form_->Show();
  if (!terminated_) WidgetSet().RunLoop();
}

void TApplication::Terminate() {
  terminated_ = true;
  if (HasWidgetSet()) WidgetSet().QuitLoop();
}

void TApplication::HandleException(const std::exception& failure) {
  const std::string text = std::string(failure.what()) +
                           "\n\nOK goes on with the program; Cancel ends it.";
  const std::string caption = main_form_ != nullptr ? main_form_->Caption() : "Error";
  if (WidgetSet().MessageBox(caption, text) == TModalResult::mrCancel) Terminate();
}

void TApplication::DeliverEvent(const std::function<void()>& handler) {
  // A handler that sets off another event (a text change, say) runs that
  // one's handler inside it; a failure there leaves the outer handler too.
  if (delivering_) {
    handler();
    return;
  }
  delivering_ = true;
  try {
    handler();
  } catch (const std::exception& failure) {
    delivering_ = false;
    HandleException(failure);
    return;
  }
  delivering_ = false;
}

void TApplication::DestroyForms() {
  while (!Components().empty()) delete Components().back();
  main_form_ = nullptr;
}

}  // namespace lcl
