/*
 * Implements the headless peers, which record what the library sets and pass simulated user
 * actions back to their controls. A form peer keeps one rectangle, marked_, grown to cover every
 * invalidated area; PaintPending fills it with the background, lets the form paint there and
 * empties it.
 */
#include "platform/headless/headless_peers.h"

#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/headless/headless_widgetset.h"
#include "platform/imaging/icon.h"

namespace lcl {

THeadlessControlPeer::~THeadlessControlPeer() { widget_set_.Forget(this); }

void THeadlessButtonPeer::SetFocus() { widget_set_.Focus(this); }
TObject* THeadlessButtonPeer::Control() const { return &button_; }
void THeadlessButtonPeer::Activate() { button_.DeliverClick(); }

void THeadlessEditPeer::SetFocus() { widget_set_.Focus(this); }
TObject* THeadlessEditPeer::Control() const { return &edit_; }

void THeadlessEditPeer::SetText(const std::string& t) {
  // Setting the text already shown does nothing; a new text goes through UserEdit, so the edit
  // gets a text-changed delivery just as for a user's edit.
  if (t == text) return;
  UserEdit(t);
}

void THeadlessEditPeer::UserEdit(const std::string& t) {
  text = t;
  edit_.DeliverTextChanged(text);
}

THeadlessFormPeer::THeadlessFormPeer(THeadlessWidgetSet& widget_set, TForm& form)
    : widget_set_(widget_set), form_(form) {}

THeadlessFormPeer::~THeadlessFormPeer() { widget_set_.Forget(this); }

void THeadlessFormPeer::SetBounds(int32_t left, int32_t top, int32_t client_width,
                                  int32_t client_height) {
  window = Bounds(left, top, client_width, client_height);
  // A new size replaces the screen with a fresh surface and marks its whole client area, so the
  // next PaintPending repaints all of it.
  screen = TSurface(client_width, client_height);
  marked_ = Rect(0, 0, client_width, client_height);
}

void THeadlessFormPeer::SetIcon(const std::vector<const TIconImage*>& images) {
  icon_sizes.clear();
  for (const TIconImage* image : images) icon_sizes.push_back(image->Width);
}

void THeadlessFormPeer::SetFocusChain(const std::vector<TControlPeer*>& chain) {
  focus_chain.clear();
  // Peers of any other kind are left out of the chain.
  for (TControlPeer* peer : chain)
    if (auto* control = dynamic_cast<THeadlessControlPeer*>(peer)) focus_chain.push_back(control);
}

void THeadlessFormPeer::Show() {
  shown = true;
  Invalidate(Rect(0, 0, window.Width(), window.Height()));
}

void THeadlessFormPeer::Invalidate(const TRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  // With nothing marked the rectangle is taken as it is; otherwise both grow into their bounding
  // box, so (0,0)-(10,10) and (20,20)-(30,30) give (0,0)-(30,30).
  if (marked_.Width() <= 0 || marked_.Height() <= 0) {
    marked_ = rect;
    return;
  }
  marked_ = Rect(std::min(marked_.Left, rect.Left), std::min(marked_.Top, rect.Top),
                 std::max(marked_.Right, rect.Right), std::max(marked_.Bottom, rect.Bottom));
}

bool THeadlessFormPeer::PaintPending() {
  // Nothing is painted when no area is marked or the screen is empty.
  if (marked_.Width() <= 0 || marked_.Height() <= 0 || screen.Empty()) return false;
  screen.Flush();
  cairo_t* cr = cairo_create(screen.CairoSurface());
  cairo_rectangle(cr, marked_.Left, marked_.Top, marked_.Width(), marked_.Height());
  // The clip keeps both the background and the form's painting inside the marked rectangle.
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);  // the window's background
  cairo_paint(cr);
  form_.DeliverPaint(cr);
  cairo_destroy(cr);
  screen.MarkDirty();
  // An empty rectangle lets the next Invalidate start a new mark.
  marked_ = TRect{};
  return true;
}

}  // namespace lcl
