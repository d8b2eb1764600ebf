#include "platform/gtk2/gtk2_widgetset.h"

#include <gtk/gtk.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/graphics/desktop_font_family.h"
#include "platform/graphics/screen_resolution.h"
#include "platform/gtk2/gtk2_button_peer.h"
#include "platform/gtk2/gtk2_edit_peer.h"
#include "platform/gtk2/gtk2_font.h"
#include "platform/gtk2/gtk2_form_peer.h"
#include "platform/gtk2/gtk2_guard.h"
#include "platform/gtk2/gtk2_message_box.h"
#include "platform/gtk2/gtk2_timers.h"

namespace lcl {
namespace gtk2 {
namespace {

TGtk2FormPeer& Gtk2Form(TFormPeer& parent) {
  auto* form = dynamic_cast<TGtk2FormPeer*>(&parent);
  if (form == nullptr) throw std::logic_error("a GTK control needs a GTK form");
  return *form;
}

class TGtk2WidgetSet : public TWidgetSet {
 public:
  std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) override {
    return std::make_unique<TGtk2FormPeer>(form);
  }
  std::unique_ptr<TButtonPeer> CreateButtonPeer(TButton& button, TFormPeer& parent) override {
    return std::make_unique<TGtk2ButtonPeer>(button, Gtk2Form(parent));
  }
  std::unique_ptr<TEditPeer> CreateEditPeer(TEdit& edit, TFormPeer& parent) override {
    return std::make_unique<TGtk2EditPeer>(edit, Gtk2Form(parent));
  }

  TTimerId StartTimer(uint32_t interval_ms, std::function<void()> on_tick) override {
    return timers_.Start(interval_ms, std::move(on_tick));
  }
  void StopTimer(TTimerId id) override { timers_.Stop(id); }

  void RunLoop() override {
    if (quit_requested_) {
      quit_requested_ = false;
      return;
    }
    ++loop_depth_;
    RunMainLoop(gtk_main);
    --loop_depth_;
  }
  void QuitLoop() override {
    if (loop_depth_ > 0) {
      gtk_main_quit();
    } else {
      quit_requested_ = true;
    }
  }

  TModalResult MessageBox(const std::string& caption, const std::string& text) override {
    return RunMessageBox(caption, text);
  }

 private:
  TGtk2Timers timers_;
  int loop_depth_ = 0;
  bool quit_requested_ = false;  // QuitLoop came before RunLoop
};

[[noreturn]] void ExitWithoutDisplay(const char* program) {
  const char* display = gdk_get_display_arg_name();
  if (display == nullptr) display = std::getenv("DISPLAY");
  const char* name = g_get_prgname() != nullptr ? g_get_prgname() : program;
  std::fprintf(stderr, "%s: cannot open display: %s\n", name, display != nullptr ? display : "");
  std::fprintf(stderr,
               "%s: no X display; to run without a desktop: xvfb-run -s '-screen 0 1920x1200x24' "
               "%s\n",
               name, program);
  std::exit(1);
}

// GTK passes its font resolution to the screen once its settings exist; -1
// means none is set, and Pango then takes 96 as well.
double FontResolution() {
  gtk_settings_get_default();
  const double resolution = gdk_screen_get_resolution(gdk_screen_get_default());
  return resolution > 0 ? resolution : 96.0;
}

// The family of the gtk-font-name setting, which the desktop or a gtkrc sets
// (for example "DejaVu Serif 10"); empty when it names none.
std::string SettingsFontFamily() {
  gchar* name = nullptr;
  g_object_get(gtk_settings_get_default(), "gtk-font-name", &name, nullptr);
  if (name == nullptr) return {};
  const TFontDescription description(pango_font_description_from_string(name));
  g_free(name);
  const char* family = pango_font_description_get_family(description.get());
  return family != nullptr ? family : "";
}

// Pango has fontconfig read its configuration, a hundred files, on a thread
// of its own once the font map exists. Made now, the map lets that happen
// while the program decodes its icon and layout; made by the first control
// that needs a font, it would keep that control waiting some 10 ms. (Made
// before gtk_init, the thread slowed gtk_init down by as much.)
void StartReadingFontConfiguration() { pango_cairo_font_map_get_default(); }

}  // namespace
}  // namespace gtk2

std::unique_ptr<TWidgetSet> CreateGtk2WidgetSet(int& argc, char**& argv) {
  const char* program = argc > 0 && argv[0] != nullptr ? argv[0] : "project1";
  if (!gtk_init_check(&argc, &argv)) gtk2::ExitWithoutDisplay(program);
  // GTK takes the user's locale; numbers are still read and written the C way.
  std::setlocale(LC_NUMERIC, "C");
  SetScreenResolution(gtk2::FontResolution());
  SetDesktopFontFamily(gtk2::SettingsFontFamily());
  gtk2::StartReadingFontConfiguration();
  return std::make_unique<gtk2::TGtk2WidgetSet>();
}

}  // namespace lcl
