#pragma once
// A top-level window built from its stored layout. Its class publishes the
// fields that the layout's controls fill and the methods its events bind to.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/app/widgetset.h"
#include "platform/controls/component.h"
#include "platform/graphics/rect.h"

namespace lcl {

class TForm;
class TControl;
class TGraphicControl;
class TWinControl;

// A published method of a form class, in one of the signatures events take.
using TPublishedNotify = std::function<void(TForm&, TObject*)>;
using TPublishedMouse =
    std::function<void(TForm&, TObject*, TMouseButton, TShiftState, int32_t, int32_t)>;
using TPublishedPlain = std::function<void(TForm&)>;

struct TPublishedMethod {
  std::string Name;
  std::variant<TPublishedNotify, TPublishedMouse, TPublishedPlain> Method;
};

// A published field: sets the form's member of that name to a component,
// returning false when the component is not of the field's class.
struct TPublishedField {
  std::string Name;
  std::function<bool(TForm&, TComponent*)> Assign;
};

// What the layout reader needs to know of a form class.
struct TFormClassInfo {
  std::string ClassName;
  std::vector<TPublishedField> Fields;
  std::vector<TPublishedMethod> Methods;

  const TPublishedField* FindField(const std::string& name) const;
  const TPublishedMethod* FindMethod(const std::string& name) const;
};

template <class Form, class Control>
TPublishedField PublishedField(const std::string& name, Control* Form::*member) {
  return {name, [member](TForm& form, TComponent* component) {
            auto* control = dynamic_cast<Control*>(component);
            if (control == nullptr) return false;
            static_cast<Form&>(form).*member = control;
            return true;
          }};
}

template <class Form>
TPublishedMethod PublishedMethod(const std::string& name, void (Form::*method)(TObject*)) {
  return {name, TPublishedNotify([method](TForm& form, TObject* sender) {
            (static_cast<Form&>(form).*method)(sender);
          })};
}

template <class Form>
TPublishedMethod PublishedMethod(const std::string& name,
                                 void (Form::*method)(TObject*, TMouseButton, TShiftState, int32_t,
                                                      int32_t)) {
  return {name, TPublishedMouse([method](TForm& form, TObject* sender, TMouseButton button,
                                         TShiftState shift, int32_t x, int32_t y) {
            (static_cast<Form&>(form).*method)(sender, button, shift, x, y);
          })};
}

template <class Form>
TPublishedMethod PublishedMethod(const std::string& name, void (Form::*method)()) {
  return {name, TPublishedPlain([method](TForm& form) { (static_cast<Form&>(form).*method)(); })};
}

class TForm : public TComponent {
 public:
  // Makes the window object only; Construct builds it from its layout.
  explicit TForm(TComponent* owner);
  ~TForm() override;

  // Builds the window from the layout registered under its class name:
  // properties, children, bindings, then OnCreate. A failure inside OnCreate
  // goes to the application's exception handler; any other failure leaves.
  void Construct(const TFormClassInfo& class_info);
  const TFormClassInfo* ClassInfo() const { return class_info_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t ClientWidth() const { return client_width_; }
  int32_t ClientHeight() const { return client_height_; }
  TRect ClientRect() const { return Rect(0, 0, client_width_, client_height_); }
  TWinControl* ActiveControl() const { return active_control_; }
  void SetActiveControl(TWinControl* control) { active_control_ = control; }

  TNotifyEvent OnCreate;

  void Show();
  void Hide();
  bool Showing() const { return showing_; }
  void SetIcon(const std::vector<const TIconImage*>& images);

  // The controls whose parent is this form, in creation order.
  const std::vector<TControl*>& Controls() const { return controls_; }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void InvalidateRect(const TRect& rect);
  TFormPeer& Peer();

  // The last-created visible graphic control that contains the client point.
  TGraphicControl* GraphicControlAt(int32_t x, int32_t y) const;

  // Called by the widget set. Coordinates are in the client area.
  void DeliverMouseDown(int32_t x, int32_t y, TMouseButton button, TShiftState shift);
  void DeliverMouseUp(int32_t x, int32_t y, TMouseButton button, TShiftState shift);
  // Paints the visible graphic controls in creation order, each clipped to
  // its rectangle, onto a context whose origin is the client area's corner;
  // one that a later opaque control hides wholly is left out.
  void DeliverPaint(cairo_t* cr);
  // The user closed the window.
  void DeliverClose();

  void ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) override;
  void Loaded() override;

 private:
  void UpdateFocusChain();
  // Whether a later visible opaque graphic control encloses controls_[index].
  bool CoveredByLaterControl(size_t index) const;

  const TFormClassInfo* class_info_ = nullptr;
  std::unique_ptr<TFormPeer> peer_;
  std::string caption_;
  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t client_width_ = 0;
  int32_t client_height_ = 0;
  bool showing_ = false;
  TWinControl* active_control_ = nullptr;
  std::vector<TControl*> controls_;
  TGraphicControl* pressed_ = nullptr;  // receives the click if released over it
  TMouseButton pressed_button_ = mbLeft;
};

}  // namespace lcl
