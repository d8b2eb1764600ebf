#pragma once
// A push button: a GtkButton holding a GtkLabel.

#include "platform/gtk2/gtk2_native_control.h"

namespace lcl::gtk2 {

class TGtk2ButtonPeer : public TNativeControl<TButtonPeer> {
 public:
  TGtk2ButtonPeer(TButton& button, TGtk2FormPeer& form);

  void SetCaption(const std::string& caption) override;

 protected:
  GtkWidget* FontTarget() const override { return label_; }

 private:
  // "clicked" comes for a mouse click and for Return or space.
  static void OnClicked(GtkButton* widget, gpointer peer);

  TButton& button_;
  GtkWidget* label_;  // owned by the button widget
};

}  // namespace lcl::gtk2
