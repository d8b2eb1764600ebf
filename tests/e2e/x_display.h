#pragma once
// A connection of the tests to the X server: finding the game's window,
// reading its properties and pixels, and talking to it as a window manager
// or another client would.

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/screenshot.h"

namespace e2e {

struct TWindowIcon {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint32_t> Pixels;  // 0xAARRGGBB, rows top to bottom
};

class TXDisplay {
 public:
  explicit TXDisplay(const std::string& name);  // throws std::runtime_error
  ~TXDisplay();
  TXDisplay(const TXDisplay&) = delete;
  TXDisplay& operator=(const TXDisplay&) = delete;

  // A mapped top-level window with that title, waiting up to the timeout.
  std::optional<Window> FindWindow(const std::string& title, Clock::duration timeout);
  // The mapped top-level windows with that title, as they are now.
  std::vector<Window> WindowsTitled(const std::string& title);
  // The window it is transient for (a dialog's main window), if any.
  std::optional<Window> TransientFor(Window window);

  std::string Title(Window window);
  lcl::TPoint RootPosition(Window window);  // of the window's top-left corner
  lcl::TPoint Size(Window window);
  std::vector<TWindowIcon> Icons(Window window);  // from _NET_WM_ICON

  TScreenshot Capture(const lcl::TRect& root_rect);
  // Dots per inch down the screen, by its height in pixels and millimetres:
  // the resolution GTK sizes fonts at when no setting gives one.
  double VerticalResolution();

  // Resizes it, as a window manager does when the user drags the border.
  void Resize(Window window, int32_t width, int32_t height);
  // What a window manager sends when the user closes the window.
  void SendDeleteWindow(Window window);
  void Focus(Window window);
  // The text of the PRIMARY selection, nothing if none is owned.
  std::optional<std::string> PrimarySelection(Clock::duration timeout);

 private:
  Atom Intern(const char* name);

  Display* display_;
  Window root_;
};

}  // namespace e2e
