#pragma once
// The one seam between the component library and a toolkit. The library
// calls a widget set through these interfaces; a widget set calls back into
// the library only through the public Deliver* methods of TForm, TButton and
// TEdit and through the tick callback of a timer.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/drawing_tools.h"
#include "platform/graphics/rect.h"

namespace lcl {

class TForm;
class TButton;
class TEdit;
struct TIconImage;

// A native control inside a form's client area.
class TControlPeer {
 public:
  virtual ~TControlPeer() = default;
  virtual void SetBounds(const TRect& bounds) = 0;  // client coordinates of the form
  virtual void SetVisible(bool visible) = 0;
  virtual void SetFont(const TFont& font) = 0;  // Height as stored: negative is pixels
  virtual void SetFocus() = 0;
};

class TButtonPeer : public TControlPeer {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
};

// Setting a text, like typing, is reported through TEdit::DeliverTextChanged.
class TEditPeer : public TControlPeer {
 public:
  virtual void SetText(const std::string& text) = 0;
};

// A top-level window. Its client area paints the form's graphic controls
// (through TForm::DeliverPaint) under its native controls.
class TFormPeer {
 public:
  virtual ~TFormPeer() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  // Screen position of the window and size of its client area.
  virtual void SetBounds(int32_t left, int32_t top, int32_t client_width, int32_t client_height) = 0;
  virtual void SetIcon(const std::vector<const TIconImage*>& images) = 0;
  // The native controls that take the focus, in tab order.
  virtual void SetFocusChain(const std::vector<TControlPeer*>& chain) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Marks a rectangle of the client area for repainting. The widget set
  // repaints marked areas once, after the running handler has returned.
  virtual void Invalidate(const TRect& rect) = 0;
};

enum class TModalResult { mrOk, mrCancel };

using TTimerId = uint64_t;  // 0 means no timer

class TWidgetSet {
 public:
  virtual ~TWidgetSet() = default;

  virtual std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) = 0;
  virtual std::unique_ptr<TButtonPeer> CreateButtonPeer(TButton& button, TFormPeer& parent) = 0;
  virtual std::unique_ptr<TEditPeer> CreateEditPeer(TEdit& edit, TFormPeer& parent) = 0;

  // Starts a periodic timer that calls on_tick every interval_ms milliseconds
  // from the event loop, never inside another handler. Returns 0 when the
  // system has no timer to give.
  virtual TTimerId StartTimer(uint32_t interval_ms, std::function<void()> on_tick) = 0;
  // Stops it: no tick comes afterwards, not even one already due.
  virtual void StopTimer(TTimerId id) = 0;

  // Runs the event loop until QuitLoop; returns at once if QuitLoop came
  // before it.
  virtual void RunLoop() = 0;
  virtual void QuitLoop() = 0;

  // A modal message box with an OK and a Cancel button.
  virtual TModalResult MessageBox(const std::string& caption, const std::string& text) = 0;
};

// The widget set of the running program, made by the program's start-up.
TWidgetSet& WidgetSet();
bool HasWidgetSet();
void SetWidgetSet(std::unique_ptr<TWidgetSet> widget_set);  // nullptr frees it

}  // namespace lcl
