#include "platform/gtk2/gtk2_message_box.h"

#include <gtk/gtk.h>

#include "platform/gtk2/gtk2_guard.h"

namespace lcl::gtk2 {
namespace {

// Texts from failures need not be UTF-8, which GTK requires.
std::string ValidUtf8(const std::string& text) {
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

// The window the user looks at, over which a message box belongs: the
// focused one, or else any shown one.
GtkWindow* ShownWindow() {
  GList* toplevels = gtk_window_list_toplevels();
  GtkWindow* shown = nullptr;
  for (GList* item = toplevels; item != nullptr; item = item->next) {
    GtkWindow* window = GTK_WINDOW(item->data);
    if (!gtk_widget_get_visible(GTK_WIDGET(window))) continue;
    if (shown == nullptr || gtk_window_is_active(window)) shown = window;
  }
  g_list_free(toplevels);
  return shown;
}

}  // namespace

TModalResult RunMessageBox(const std::string& caption, const std::string& text) {
  GtkWindow* parent = ShownWindow();
  GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                             GTK_BUTTONS_OK_CANCEL, "%s", ValidUtf8(text).c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), ValidUtf8(caption).c_str());
  gtk_window_set_position(GTK_WINDOW(dialog),
                          parent != nullptr ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  const gint response = RunMainLoop([dialog] { return gtk_dialog_run(GTK_DIALOG(dialog)); });
  gtk_widget_destroy(dialog);
  return response == GTK_RESPONSE_OK ? TModalResult::mrOk : TModalResult::mrCancel;
}

}  // namespace lcl::gtk2
