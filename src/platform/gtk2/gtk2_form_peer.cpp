#include "platform/gtk2/gtk2_form_peer.h"

#include "platform/controls/form.h"
#include "platform/gtk2/gtk2_guard.h"
#include "platform/gtk2/gtk2_icon.h"
#include "platform/gtk2/gtk2_mouse.h"
#include "platform/gtk2/gtk2_native_control.h"
#include "platform/gtk2/gtk2_rgb_paint.h"

namespace lcl::gtk2 {
namespace {

GtkWidget* NewClientArea() {
  GtkWidget* client = gtk_fixed_new();
  gtk_widget_set_has_window(client, TRUE);
  gtk_widget_add_events(client, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
  return client;
}

}  // namespace

TGtk2FormPeer::TGtk2FormPeer(TForm& form)
    : form_(form), window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)), client_(NewClientArea()) {
  // Static gravity places the client area, not the frame, at the position.
  gtk_window_set_gravity(Window(), GDK_GRAVITY_STATIC);
  gtk_container_add(GTK_CONTAINER(window_.Get()), client_.Get());
  window_.Connect("delete-event", G_CALLBACK(OnDeleteEvent), this);
  window_.Connect("destroy-event", G_CALLBACK(OnDestroyEvent), this);
  client_.Connect("expose-event", G_CALLBACK(OnExposeEvent), this);
  client_.Connect("button-press-event", G_CALLBACK(OnButtonPress), this);
  client_.Connect("button-release-event", G_CALLBACK(OnButtonRelease), this);
}

void TGtk2FormPeer::SetCaption(const std::string& caption) {
  gtk_window_set_title(Window(), caption.c_str());
}

void TGtk2FormPeer::SetBounds(int32_t left, int32_t top, int32_t client_width,
                              int32_t client_height) {
  gtk_window_move(Window(), left, top);
  gtk_window_set_default_size(Window(), client_width, client_height);
  gtk_window_resize(Window(), client_width, client_height);
}

void TGtk2FormPeer::SetIcon(const std::vector<const TIconImage*>& images) {
  GList* pixbufs = nullptr;
  for (const TIconImage* image : images) {
    if (image == nullptr) continue;
    if (GdkPixbuf* pixbuf = PixbufOf(*image)) pixbufs = g_list_append(pixbufs, pixbuf);
  }
  gtk_window_set_icon_list(Window(), pixbufs);  // takes references of its own
  g_list_free_full(pixbufs, g_object_unref);
}

void TGtk2FormPeer::SetFocusChain(const std::vector<TControlPeer*>& chain) {
  GList* widgets = nullptr;
  for (TControlPeer* peer : chain) {
    if (auto* native = dynamic_cast<INativeControl*>(peer)) {
      widgets = g_list_append(widgets, native->Widget());
    }
  }
  gtk_container_set_focus_chain(GTK_CONTAINER(client_.Get()), widgets);
  g_list_free(widgets);
}

void TGtk2FormPeer::Show() { gtk_widget_show_all(window_.Get()); }

void TGtk2FormPeer::Hide() { gtk_widget_hide(window_.Get()); }

// GDK gathers the invalid areas and paints them together once the main loop
// is idle, that is after the running handler has returned.
void TGtk2FormPeer::Invalidate(const TRect& rect) {
  GdkWindow* window = gtk_widget_get_window(client_.Get());
  if (window == nullptr || rect.Width() <= 0 || rect.Height() <= 0) return;
  GdkRectangle area{rect.Left, rect.Top, rect.Width(), rect.Height()};
  gdk_window_invalidate_rect(window, &area, FALSE);
}

void TGtk2FormPeer::AddNative(GtkWidget* widget) {
  gtk_fixed_put(GTK_FIXED(client_.Get()), widget, 0, 0);
}

void TGtk2FormPeer::MoveNative(GtkWidget* widget, int32_t x, int32_t y) {
  gtk_fixed_move(GTK_FIXED(client_.Get()), widget, x, y);
}

gboolean TGtk2FormPeer::OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer peer) {
  Guarded("close", [peer] { static_cast<TGtk2FormPeer*>(peer)->form_.DeliverClose(); });
  return TRUE;  // the form decides whether the window goes
}

// Another client destroyed the X window; GTK then destroys the widget, and
// the form is told that it has been closed.
gboolean TGtk2FormPeer::OnDestroyEvent(GtkWidget*, GdkEvent*, gpointer peer) {
  Guarded("close", [peer] { static_cast<TGtk2FormPeer*>(peer)->form_.DeliverClose(); });
  return FALSE;
}

// Runs before the GtkFixed's own handler, which then draws the native
// controls that have no window of their own over what the form painted.
gboolean TGtk2FormPeer::OnExposeEvent(GtkWidget* widget, GdkEventExpose* event, gpointer peer) {
  if (event->window != gtk_widget_get_window(widget)) return FALSE;
  Guarded("paint", [event, peer] {
    TForm& form = static_cast<TGtk2FormPeer*>(peer)->form_;
    if (!HasTrueColour(event->window)) {
      PaintThroughRgb(event->window, event->region,
                      [&form](cairo_t* cr) { form.DeliverPaint(cr); });
      return;
    }
    cairo_t* cr = gdk_cairo_create(event->window);
    gdk_cairo_region(cr, event->region);
    cairo_clip(cr);
    form.DeliverPaint(cr);
    cairo_destroy(cr);
  });
  return FALSE;
}

// A press that a native control left unhandled comes up here too, in that
// control's coordinates: only presses on the client area itself count. A
// double or triple click is reported as an extra event after its presses,
// each of which has come already.
bool TGtk2FormPeer::IsOwnEvent(const GdkEventButton* event) const {
  return event->window == gtk_widget_get_window(client_.Get());
}

gboolean TGtk2FormPeer::OnButtonPress(GtkWidget*, GdkEventButton* event, gpointer data) {
  auto* peer = static_cast<TGtk2FormPeer*>(data);
  const std::optional<TMouseButton> button = MouseButtonOf(event->button);
  if (event->type != GDK_BUTTON_PRESS || !peer->IsOwnEvent(event) || !button) return FALSE;
  Guarded("mouse down", [&] {
    peer->form_.DeliverMouseDown(static_cast<int32_t>(event->x), static_cast<int32_t>(event->y),
                                 *button, ShiftStateOfPress(event->state, *button));
  });
  return TRUE;
}

gboolean TGtk2FormPeer::OnButtonRelease(GtkWidget*, GdkEventButton* event, gpointer data) {
  auto* peer = static_cast<TGtk2FormPeer*>(data);
  const std::optional<TMouseButton> button = MouseButtonOf(event->button);
  if (!peer->IsOwnEvent(event) || !button) return FALSE;
  Guarded("mouse up", [&] {
    peer->form_.DeliverMouseUp(static_cast<int32_t>(event->x), static_cast<int32_t>(event->y),
                               *button, ShiftStateOf(event->state));
  });
  return TRUE;
}

}  // namespace lcl::gtk2
