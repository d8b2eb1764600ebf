/* The game's first window built the usual GTK+ 2 way: the same window, level
 * box, start button and title picture, with the picture and the icon read by
 * gdk-pixbuf from their files. A second yardstick for the game's start-up: it
 * shows what the toolkit itself costs for this window, beyond a bare one.
 *
 *   usual_window TITLE_PICTURE ICON_FILE
 */

#include <gtk/gtk.h>
#include <stdio.h>

static void SetFont(GtkWidget* widget, const char* name) {
  PangoFontDescription* font = pango_font_description_from_string(name);
  gtk_widget_modify_font(widget, font);
  pango_font_description_free(font);
}

static GtkWidget* TitlePicture(const char* path) {
  GError* error = NULL;
  GdkPixbuf* picture = gdk_pixbuf_new_from_file(path, &error);
  if (picture == NULL) {
    fprintf(stderr, "usual_window: %s\n", error->message);
    return NULL;
  }
  /* The layout's picture box shows the picture's top left corner. */
  const int width = MIN(465, gdk_pixbuf_get_width(picture));
  const int height = MIN(608, gdk_pixbuf_get_height(picture));
  GdkPixbuf* shown = gdk_pixbuf_new_subpixbuf(picture, 0, 0, width, height);
  GtkWidget* image = gtk_image_new_from_pixbuf(shown);
  g_object_unref(shown);
  g_object_unref(picture);
  return image;
}

int main(int argc, char* argv[]) {
  gtk_init(&argc, &argv);
  if (argc != 3) {
    fprintf(stderr, "usage: %s TITLE_PICTURE ICON_FILE\n", argv[0]);
    return 1;
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "usual_window");
  gtk_window_move(GTK_WINDOW(window), 750, 163);
  gtk_window_set_default_size(GTK_WINDOW(window), 596, 1005);
  GError* error = NULL;
  if (!gtk_window_set_icon_from_file(GTK_WINDOW(window), argv[2], &error)) {
    fprintf(stderr, "usual_window: %s\n", error->message);
    return 1;
  }
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);

  GtkWidget* area = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window), area);
  GtkWidget* picture = TitlePicture(argv[1]);
  if (picture == NULL) return 1;
  gtk_fixed_put(GTK_FIXED(area), picture, 64, 304);

  GtkWidget* button = gtk_button_new_with_label("\xC5\xA0tart");
  SetFont(gtk_bin_get_child(GTK_BIN(button)), "Sans Bold 15");
  gtk_widget_set_size_request(button, 121, 81);
  gtk_fixed_put(GTK_FIXED(area), button, 408, 200);

  GtkWidget* entry = gtk_entry_new();
  SetFont(entry, "Sans Bold 17");
  gtk_widget_set_size_request(entry, 160, 38);
  gtk_fixed_put(GTK_FIXED(area), entry, 64, 240);

  gtk_widget_show_all(window);
  gtk_widget_grab_focus(button);
  gtk_main();
  return 0;
}
