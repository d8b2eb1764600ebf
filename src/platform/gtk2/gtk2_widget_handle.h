#pragma once
// Ownership of a widget that a peer made. The handle keeps a reference, so
// the widget stays a valid object however its toplevel is destroyed, and it
// remembers the peer's signal handlers so that none of them runs once the
// peer is gone.

#include <gtk/gtk.h>

#include <vector>

namespace lcl::gtk2 {

class TWidgetHandle {
 public:
  explicit TWidgetHandle(GtkWidget* widget);  // sinks the floating reference
  ~TWidgetHandle();  // disconnects the handlers, destroys and releases the widget
  TWidgetHandle(const TWidgetHandle&) = delete;
  TWidgetHandle& operator=(const TWidgetHandle&) = delete;

  GtkWidget* Get() const { return widget_; }
  void Connect(const char* signal, GCallback handler, gpointer data);

 private:
  GtkWidget* widget_;
  std::vector<gulong> handler_ids_;
};

}  // namespace lcl::gtk2
