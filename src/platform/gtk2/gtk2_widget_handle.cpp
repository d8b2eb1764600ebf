/*
 * Holds a sunk reference to one widget with the ids of handlers connected through it, and on
 * destruction disconnects those still connected, destroys the widget and drops the reference.
 */
#include "platform/gtk2/gtk2_widget_handle.h"

namespace lcl::gtk2 {

TWidgetHandle::TWidgetHandle(GtkWidget* widget) : widget_(widget) { g_object_ref_sink(widget_); }

TWidgetHandle::~TWidgetHandle() {
  // Destroying a widget has removed its handlers already.
  for (gulong id : handler_ids_) {
    if (g_signal_handler_is_connected(widget_, id)) g_signal_handler_disconnect(widget_, id);
  }
  gtk_widget_destroy(widget_);
  g_object_unref(widget_);
}

void TWidgetHandle::Connect(const char* signal, GCallback handler, gpointer data) {
  handler_ids_.push_back(g_signal_connect(widget_, signal, handler, data));
}

}  // namespace lcl::gtk2
