/*
 * Wraps one Xlib connection for the end-to-end tests: it finds top-level windows by their
 * _NET_WM_NAME, reads their place, size, icons and screen pixels, and acts on them as a window
 * manager or another client would. Every property read goes through ReadProperty into a
 * TPropertyData, which hands the Xlib buffer back when it leaves scope. Capture copies root-window
 * pixels and, on an indexed visual, turns each colormap index into 0xRRGGBB. The constructor
 * installs an error handler that swallows X errors, so a call on a vanished window returns instead
 * of ending the program.
 */
#include "e2e/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

// Windows come and go while we look at them; an error about one that has
// gone must not end the test program, as Xlib's default handler would.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The destructor frees the buffer Xlib allocated, so callers keep an instance on the stack and
// call no XFree themselves.
struct TPropertyData {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned char* data = nullptr;
  ~TPropertyData() {
    if (data != nullptr) XFree(data);
  }
};

void ReadProperty(Display* display, Window window, Atom property, Atom type, bool remove,
                  TPropertyData& out) {
  unsigned long remaining = 0;
  // The length is counted in 32-bit units, so 1 << 24 asks for up to 64 MiB, enough to get the
  // whole property in one call; what remains unread is not looked at. With remove set, the server
  // deletes the property once a read has returned all of it.
  XGetWindowProperty(display, window, property, 0, 1L << 24, remove ? True : False, type, &out.type,
                     &out.format, &out.count, &remaining, &out.data);
}

// On a screen with an indexed visual, a PseudoColor one say, a pixel value is
// the index of a colormap cell.
bool HasColormapIndices(Display* display) {
  const int visual_class = DefaultVisual(display, DefaultScreen(display))->c_class;
  // TrueColor and DirectColor pixels carry their colour in their bits; every other visual class
  // stores a colormap index.
  return visual_class != TrueColor && visual_class != DirectColor;
}

void LookUpColours(Display* display, TScreenshot& shot) {
  const int screen = DefaultScreen(display);
  // One XColor per colormap cell, each with its own index as pixel, so one XQueryColors call fills
  // in the 16-bit red, green and blue of every cell.
  std::vector<XColor> cells(static_cast<size_t>(DefaultVisual(display, screen)->map_entries));
  for (size_t i = 0; i < cells.size(); ++i) cells[i].pixel = i;
  XQueryColors(display, DefaultColormap(display, screen), cells.data(),
               static_cast<int>(cells.size()));
  for (int32_t y = 0; y < shot.Height(); ++y) {
    for (int32_t x = 0; x < shot.Width(); ++x) {
      // at() throws std::out_of_range when a pixel value lies beyond the colormap's entries.
      const XColor& cell = cells.at(shot.At(x, y));
      // Keeps the top 8 bits of each 16-bit channel: a cell of red 0xFFFF, green 0x8000 and blue 0
      // becomes 0xFF8000.
      shot.At(x, y) = (cell.red >> 8) << 16 | (cell.green >> 8) << 8 | cell.blue >> 8;
    }
  }
}

}  // namespace

TXDisplay::TXDisplay(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
  if (display_ == nullptr) throw std::runtime_error("cannot connect to the X server " + name);
  // The handler is process-wide, so it also covers any other connection the test program opens.
  XSetErrorHandler(IgnoreError);
  root_ = DefaultRootWindow(display_);
}

TXDisplay::~TXDisplay() { XCloseDisplay(display_); }

Atom TXDisplay::Intern(const char* name) { return XInternAtom(display_, name, False); }

std::optional<Window> TXDisplay::FindWindow(const std::string& title, Clock::duration timeout) {
  const auto deadline = Clock::now() + timeout;
  // The do-while looks at least once, even with a zero timeout, and then polls every 50 ms.
  do {
    const std::vector<Window> found = WindowsTitled(title);
    if (!found.empty()) return found.front();
    std::this_thread::sleep_for(50ms);
  } while (Clock::now() < deadline);
  return std::nullopt;
}

std::vector<Window> TXDisplay::WindowsTitled(const std::string& title) {
  Window root_return = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> found;
  // Only the root's direct children are looked at, in the bottom-to-top stacking order XQueryTree
  // reports, so the first match is the lowest one.
  if (XQueryTree(display_, root_, &root_return, &parent, &children, &count) == 0) return found;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    // A child that has gone makes XGetWindowAttributes return 0 and is skipped; unmapped and
    // unviewable windows are skipped as well.
    if (XGetWindowAttributes(display_, children[i], &attributes) != 0 &&
        attributes.map_state == IsViewable && Title(children[i]) == title) {
      found.push_back(children[i]);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

std::optional<Window> TXDisplay::TransientFor(Window window) {
  Window owner = None;
  if (XGetTransientForHint(display_, window, &owner) == 0 || owner == None) return std::nullopt;
  return owner;
}

std::string TXDisplay::Title(Window window) {
  TPropertyData name;
  ReadProperty(display_, window, Intern("_NET_WM_NAME"), Intern("UTF8_STRING"), false, name);
  if (name.data == nullptr || name.format != 8) return {};
  // For 8-bit data, count is the number of bytes, and the property carries no terminating null, so
  // the length is passed explicitly.
  return std::string(reinterpret_cast<const char*>(name.data), name.count);
}

lcl::TPoint TXDisplay::RootPosition(Window window) {
  int x = 0, y = 0;
  Window child = 0;
  // Translating the window's (0, 0) into root coordinates gives its top-left corner on the screen;
  // the child found there is not needed.
  XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
  return {x, y};
}

lcl::TPoint TXDisplay::Size(Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  return {attributes.width, attributes.height};
}

double TXDisplay::VerticalResolution() {
  const int screen = DefaultScreen(display_);
  // There are 25.4 mm to the inch: a screen 1200 pixels and 318 mm high gives 25.4 × 1200 / 318 ≈
  // 95.8.
  return 25.4 * DisplayHeight(display_, screen) / DisplayHeightMM(display_, screen);
}

// The property is a list of images, each its width, its height and then its
// pixels; Xlib hands 32-bit items over as longs.
std::vector<TWindowIcon> TXDisplay::Icons(Window window) {
  TPropertyData property;
  ReadProperty(display_, window, Intern("_NET_WM_ICON"), XA_CARDINAL, false, property);
  std::vector<TWindowIcon> icons;
  if (property.data == nullptr || property.format != 32) return icons;
  const auto* items = reinterpret_cast<const unsigned long*>(property.data);
  unsigned long at = 0;
  // Each image needs at least its two size words; for a single 16×16 icon, count is 2 + 256 = 258.
  while (at + 2 <= property.count) {
    TWindowIcon icon{static_cast<int32_t>(items[at]), static_cast<int32_t>(items[at + 1]), {}};
    const unsigned long size = items[at] * items[at + 1];
    at += 2;
    // An image that claims more pixels than are left ends the parse, dropping it and anything
    // after it.
    if (size > property.count - at) break;
    for (unsigned long i = 0; i < size; ++i)
      icon.Pixels.push_back(static_cast<uint32_t>(items[at + i]));
    at += size;
    icons.push_back(std::move(icon));
  }
  return icons;
}

TScreenshot TXDisplay::Capture(const lcl::TRect& rect) {
  XImage* image = XGetImage(display_, root_, rect.Left, rect.Top, rect.Width(), rect.Height(),
                            AllPlanes, ZPixmap);
  if (image == nullptr) throw std::runtime_error("cannot read the screen");
  TScreenshot shot(rect.Width(), rect.Height());
  for (int32_t y = 0; y < rect.Height(); ++y) {
    // For 24-bit TrueColor the low 24 bits are 0xRRGGBB; at depth 8 they are a colormap index,
    // turned into a colour below.
    for (int32_t x = 0; x < rect.Width(); ++x) shot.At(x, y) = XGetPixel(image, x, y) & 0xFFFFFF;
  }
  XDestroyImage(image);
  if (HasColormapIndices(display_)) LookUpColours(display_, shot);
  return shot;
}

void TXDisplay::Resize(Window window, int32_t width, int32_t height) {
  XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  // XSync waits until the server has carried out the resize, so a Size query that follows sees the
  // new size; the client's repaint can still come later.
  XSync(display_, False);
}

void TXDisplay::SendDeleteWindow(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = Intern("WM_PROTOCOLS");
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(Intern("WM_DELETE_WINDOW"));
  event.xclient.data.l[1] = CurrentTime;
  // With no event mask, the event goes to the client that created the window, as ICCCM
  // window-manager messages do.
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

void TXDisplay::Focus(Window window) {
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  XSync(display_, False);
}

std::optional<std::string> TXDisplay::PrimarySelection(Clock::duration timeout) {
  // A selection owner stores the converted text on a property of the requesting window, so a
  // hidden 1×1 window is made to receive it.
  const Window requestor = XCreateSimpleWindow(display_, root_, 0, 0, 1, 1, 0, 0, 0);
  const Atom target = Intern("E2E_SELECTION");
  XConvertSelection(display_, XA_PRIMARY, Intern("UTF8_STRING"), target, requestor, CurrentTime);
  XFlush(display_);
  std::optional<std::string> text;
  const auto deadline = Clock::now() + timeout;
  XEvent event{};
  while (Clock::now() < deadline) {
    // Polls without blocking every 10 ms; SelectionNotify is delivered whatever the window's event
    // mask is.
    if (!XCheckTypedWindowEvent(display_, requestor, SelectionNotify, &event)) {
      std::this_thread::sleep_for(10ms);
      continue;
    }
    // A property of None means there was no owner or the owner refused the conversion, so nothing
    // is returned.
    if (event.xselection.property != None) {
      TPropertyData value;
      // Reading with remove deletes the property, as ICCCM asks of the requestor.
      ReadProperty(display_, requestor, target, AnyPropertyType, true, value);
      if (value.data != nullptr)
        text = std::string(reinterpret_cast<const char*>(value.data), value.count);
    }
    break;
  }
  // The requestor is destroyed on timeout as well.
  XDestroyWindow(display_, requestor);
  XFlush(display_);
  return text;
}

}  // namespace e2e
