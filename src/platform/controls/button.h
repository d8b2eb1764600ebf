#pragma once

#include "platform/controls/control.h"

namespace lcl {

// A native push button; a click or a keyboard activation runs OnClick.
class TButton : public TWinControl {
 public:
  using TWinControl::TWinControl;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TNotifyEvent OnClick;

  // Called by the widget set when the button is activated.
  void DeliverClick();

  void ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) override;

 protected:
  std::unique_ptr<TControlPeer> CreatePeer(TFormPeer& parent) override;
  void InitializePeer() override;

 private:
  std::string caption_;
};

}  // namespace lcl
