#include "platform/controls/edit.h"

#include "platform/app/application.h"
#include "platform/controls/form.h"
#include "platform/controls/reader.h"

namespace lcl {

void TEdit::SetText(const std::string& text) {
  if (text == text_) return;
  if (auto* peer = static_cast<TEditPeer*>(Peer())) peer->SetText(text);
  // A peer reports the new text itself; without one, report it here.
  if (text_ != text) DeliverTextChanged(text);
}

void TEdit::DeliverTextChanged(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  if (!OnChange || loading_) return;
  Application->DeliverEvent([this] { OnChange(this); });
}

std::unique_ptr<TControlPeer> TEdit::CreatePeer(TFormPeer& parent) {
  return WidgetSet().CreateEditPeer(*this, parent);
}

void TEdit::InitializePeer() { static_cast<TEditPeer*>(Peer())->SetText(text_); }

void TEdit::ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) {
  if (name == "Text") {
    // The stored text is the box's starting text, not a change to report.
    loading_ = true;
    SetText(reader.Text(value));
    loading_ = false;
  } else if (name == "OnChange") {
    OnChange = reader.NotifyEvent(value);
  } else {
    TWinControl::ReadProperty(name, value, reader);
  }
}

}  // namespace lcl
