/*
 * Wraps a GtkEntry. Both text set through CallGtk and edits by the user raise "changed". OnChanged
 * passes the entry's current text to the TEdit inside Guarded.
 */
#include "platform/gtk2/gtk2_edit_peer.h"

#include "platform/controls/edit.h"
#include "platform/gtk2/gtk2_guard.h"

namespace lcl::gtk2 {

TGtk2EditPeer::TGtk2EditPeer(TEdit& edit, TGtk2FormPeer& form)
    : TNativeControl(form, gtk_entry_new()), edit_(edit) {
  Handle().Connect("changed", G_CALLBACK(OnChanged), this);
}

void TGtk2EditPeer::SetText(const std::string& text) {
  CallGtk([this, &text] { gtk_entry_set_text(GTK_ENTRY(Widget()), text.c_str()); });
}

void TGtk2EditPeer::OnChanged(GtkEditable* widget, gpointer peer) {
  Guarded("text changed", [widget, peer] {
    // The text is read from the widget at the moment of the signal, so it is the text after the
    // change.
    static_cast<TGtk2EditPeer*>(peer)->edit_.DeliverTextChanged(
        gtk_entry_get_text(GTK_ENTRY(widget)));
  });
}

}  // namespace lcl::gtk2
