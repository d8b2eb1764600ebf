/* The least a GTK+ 2 program does to show a window of the game's size: the
 * yardstick for the game's start-up time and memory. */

#include <gtk/gtk.h>

int main(int argc, char* argv[]) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "minimal_window");
  gtk_window_set_default_size(GTK_WINDOW(window), 596, 1005);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  gtk_widget_show(window);
  gtk_main();
  return 0;
}
