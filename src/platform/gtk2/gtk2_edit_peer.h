#pragma once
// A single-line edit box: an editable GtkEntry.

#include "platform/gtk2/gtk2_native_control.h"

namespace lcl::gtk2 {

class TGtk2EditPeer : public TNativeControl<TEditPeer> {
 public:
  TGtk2EditPeer(TEdit& edit, TGtk2FormPeer& form);

  // GtkEntry reports a new text through "changed", once, before it returns,
  // and a failure in the handler of that change leaves from here; the text it
  // already shows changes nothing and reports nothing.
  void SetText(const std::string& text) override;

 private:
  static void OnChanged(GtkEditable* widget, gpointer peer);

  TEdit& edit_;
};

}  // namespace lcl::gtk2
