#pragma once
// A form as a GtkWindow whose client area is a GtkFixed with a window of its
// own. The native controls sit in the GtkFixed at their client coordinates;
// the form's graphic controls are painted straight onto its window, under
// the native controls that draw there too.

#include <gtk/gtk.h>

#include "platform/app/widgetset.h"
#include "platform/gtk2/gtk2_widget_handle.h"

namespace lcl::gtk2 {

class TGtk2FormPeer : public TFormPeer {
 public:
  explicit TGtk2FormPeer(TForm& form);

  void SetCaption(const std::string& caption) override;
  void SetBounds(int32_t left, int32_t top, int32_t client_width, int32_t client_height) override;
  void SetIcon(const std::vector<const TIconImage*>& images) override;
  void SetFocusChain(const std::vector<TControlPeer*>& chain) override;
  void Show() override;
  void Hide() override;
  void Invalidate(const TRect& rect) override;

  // Puts a native control into the client area at (0, 0).
  void AddNative(GtkWidget* widget);
  void MoveNative(GtkWidget* widget, int32_t x, int32_t y);

 private:
  static gboolean OnDeleteEvent(GtkWidget* widget, GdkEvent* event, gpointer peer);
  static gboolean OnDestroyEvent(GtkWidget* widget, GdkEvent* event, gpointer peer);
  static gboolean OnExposeEvent(GtkWidget* widget, GdkEventExpose* event, gpointer peer);
  static gboolean OnButtonPress(GtkWidget* widget, GdkEventButton* event, gpointer peer);
  static gboolean OnButtonRelease(GtkWidget* widget, GdkEventButton* event, gpointer peer);
  bool IsOwnEvent(const GdkEventButton* event) const;
  GtkWindow* Window() const { return GTK_WINDOW(window_.Get()); }

  TForm& form_;
  TWidgetHandle window_;
  TWidgetHandle client_;  // destroyed first: it lies inside window_
};

}  // namespace lcl::gtk2
