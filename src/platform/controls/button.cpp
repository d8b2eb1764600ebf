/*
 * Keeps a button's caption, passing it to the native peer when one exists, and creates that peer
 * through the widget set. Activations and stored properties become caption changes and OnClick
 * calls.
 */
#include "platform/controls/button.h"

#include "platform/app/application.h"
#include "platform/controls/form.h"
#include "platform/controls/reader.h"

namespace lcl {

void TButton::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  // Without a peer the caption is only stored; InitializePeer sends it once the peer exists.
  if (auto* peer = static_cast<TButtonPeer*>(Peer())) peer->SetCaption(caption_);
}

void TButton::DeliverClick() {
  if (!OnClick) return;
  Application->DeliverEvent([this] { OnClick(this); });
}

std::unique_ptr<TControlPeer> TButton::CreatePeer(TFormPeer& parent) {
  return WidgetSet().CreateButtonPeer(*this, parent);
}

void TButton::InitializePeer() { static_cast<TButtonPeer*>(Peer())->SetCaption(caption_); }

void TButton::ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) {
  if (name == "Caption") {
    SetCaption(reader.Text(value));
  } else if (name == "OnClick") {
    OnClick = reader.NotifyEvent(value);
  } else {
    TWinControl::ReadProperty(name, value, reader);
  }
}

}  // namespace lcl
