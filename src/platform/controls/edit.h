#pragma once

#include "platform/controls/control.h"

namespace lcl {

// A native single-line edit box.
class TEdit : public TWinControl {
 public:
  using TWinControl::TWinControl;

  const std::string& Text() const { return text_; }
  // A text different from the one shown replaces it (and what the user has
  // typed) and runs OnChange; the text already shown changes nothing.
  void SetText(const std::string& text);
  TNotifyEvent OnChange;

  // Called by the widget set whenever the text of the box has changed, by
  // the user or by SetText.
  void DeliverTextChanged(const std::string& text);

  void ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) override;

 protected:
  std::unique_ptr<TControlPeer> CreatePeer(TFormPeer& parent) override;
  void InitializePeer() override;

 private:
  std::string text_;
  bool loading_ = false;
};

}  // namespace lcl
