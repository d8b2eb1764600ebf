/*
 * Makes a GtkButton with a label child and connects "clicked" to the peer. Each click goes to the
 * TButton through Guarded, and captions are set on the label.
 */
#include "platform/gtk2/gtk2_button_peer.h"

#include "platform/controls/button.h"
#include "platform/gtk2/gtk2_guard.h"

namespace lcl::gtk2 {

TGtk2ButtonPeer::TGtk2ButtonPeer(TButton& button, TGtk2FormPeer& form)
    : TNativeControl(form, gtk_button_new()), button_(button), label_(gtk_label_new("")) {
  gtk_container_add(GTK_CONTAINER(Widget()), label_);
  // The label must be shown itself, because a child widget stays hidden until it is.
  gtk_widget_show(label_);
  Handle().Connect("clicked", G_CALLBACK(OnClicked), this);
}

void TGtk2ButtonPeer::SetCaption(const std::string& caption) {
  gtk_label_set_text(GTK_LABEL(label_), caption.c_str());
}

void TGtk2ButtonPeer::OnClicked(GtkButton*, gpointer peer) {
  Guarded("click", [peer] { static_cast<TGtk2ButtonPeer*>(peer)->button_.DeliverClick(); });
}

}  // namespace lcl::gtk2
