#pragma once
// What every native control peer does alike: it owns one widget inside its
// form's client area, which it moves, sizes, shows, hides, gives a font and
// focuses.

#include <gtk/gtk.h>

#include <algorithm>

#include "platform/app/widgetset.h"
#include "platform/gtk2/gtk2_font.h"
#include "platform/gtk2/gtk2_form_peer.h"
#include "platform/gtk2/gtk2_widget_handle.h"

namespace lcl::gtk2 {

// Lets the form find the widget behind a control peer (for its focus chain).
class INativeControl {
 public:
  virtual ~INativeControl() = default;
  virtual GtkWidget* Widget() const = 0;
};

// Peer is TButtonPeer or TEditPeer.
template <class Peer>
class TNativeControl : public Peer, public INativeControl {
 public:
  // The widget starts visible. The form's Show does not touch it, so a
  // control hidden before the form is shown stays hidden.
  TNativeControl(TGtk2FormPeer& form, GtkWidget* widget) : form_(form), widget_(widget) {
    gtk_widget_set_no_show_all(widget, TRUE);
    gtk_widget_show(widget);
    form_.AddNative(widget);
  }

  GtkWidget* Widget() const override { return widget_.Get(); }

  // Controls keep their place and size when the form is resized.
  void SetBounds(const TRect& bounds) override {
    form_.MoveNative(Widget(), bounds.Left, bounds.Top);
    gtk_widget_set_size_request(Widget(), std::max(bounds.Width(), 0),
                                std::max(bounds.Height(), 0));
  }
  void SetVisible(bool visible) override {
    if (visible) {
      gtk_widget_show(Widget());
    } else {
      gtk_widget_hide(Widget());
    }
  }
  void SetFont(const TFont& font) override { ApplyFont(FontTarget(), font); }
  void SetFocus() override { gtk_widget_grab_focus(Widget()); }

 protected:
  // The widget that draws the control's text.
  virtual GtkWidget* FontTarget() const { return Widget(); }
  TWidgetHandle& Handle() { return widget_; }

 private:
  TGtk2FormPeer& form_;
  TWidgetHandle widget_;
};

}  // namespace lcl::gtk2
