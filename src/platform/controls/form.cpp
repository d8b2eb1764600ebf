/*
 * Builds a form from the layout resource named after its class, then routes the widget set's
 * input. Mouse presses go to the topmost visible graphic control under the pointer, painting walks
 * the controls in creation order, and closing ends the application or hides the window. pressed_
 * and active_control_ point into controls_, and RemoveControl clears them when their control
 * leaves.
 */
#include "platform/controls/form.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/app/resources.h"
#include "platform/controls/control.h"
#include "platform/controls/reader.h"
#include "platform/rtl/exceptions.h"
#include "platform/stream/object_tree.h"

namespace lcl {
namespace {

// Gives back the control only when it is a visible graphic control; painting and hit-testing both
// use this test.
TGraphicControl* ShownGraphic(TControl* control) {
  auto* graphic = dynamic_cast<TGraphicControl*>(control);
  return graphic != nullptr && graphic->Visible() ? graphic : nullptr;
}

bool Encloses(const TRect& outer, const TRect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
         outer.Bottom >= inner.Bottom;
}

}  // namespace

const TPublishedField* TFormClassInfo::FindField(const std::string& name) const {
  for (const TPublishedField& field : Fields)
    if (field.Name == name) return &field;
  return nullptr;
}

const TPublishedMethod* TFormClassInfo::FindMethod(const std::string& name) const {
  for (const TPublishedMethod& method : Methods)
    if (method.Name == name) return &method;
  return nullptr;
}

// The peer is made in the constructor, so a widget set must exist before any form is created;
// otherwise WidgetSet throws.
TForm::TForm(TComponent* owner) : TComponent(owner), peer_(WidgetSet().CreateFormPeer(*this)) {}

// Each delete ends in the child's own removal from Components, so the list shrinks with every pass
// and the loop stops when no owned component is left.
TForm::~TForm() {
  // The controls go first, while the window they live in still exists.
  while (!Components().empty()) delete Components().back();
}

void TForm::Construct(const TFormClassInfo& class_info) {
  class_info_ = &class_info;
  const TLResource* layout = LazarusResources.Find(class_info.ClassName);
  // A missing layout throws before any reading starts, so no property of the form is set.
  if (layout == nullptr)
    throw EResNotFound("there is no stored layout for the class " + class_info.ClassName);
  TReader(*this, class_info).ReadRoot(ReadComponentStream(layout->Bytes()));
  if (OnCreate) Application->DeliverEvent([this] { OnCreate(this); });
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  peer_->SetCaption(caption_);
}

void TForm::Show() {
  // Only the 16 and 32 pixel images are asked for; SetIcon drops whichever the icon lacks.
  if (!Application->Icon().Empty())
    SetIcon({Application->Icon().ImageOfSize(16), Application->Icon().ImageOfSize(32)});
  peer_->Show();
  showing_ = true;
  if (active_control_ != nullptr) active_control_->SetFocus();
}

void TForm::Hide() {
  peer_->Hide();
  showing_ = false;
}

void TForm::SetIcon(const std::vector<const TIconImage*>& images) {
  std::vector<const TIconImage*> present;
  for (const TIconImage* image : images)
    if (image != nullptr) present.push_back(image);
  peer_->SetIcon(present);
}

void TForm::InsertControl(TControl* control) { controls_.push_back(control); }

void TForm::RemoveControl(TControl* control) {
  std::erase(controls_, control);
  // A control removed between press and release must get no click, and a removed control cannot
  // keep the focus.
  if (pressed_ == control) pressed_ = nullptr;
  if (active_control_ == control) active_control_ = nullptr;
}

void TForm::InvalidateRect(const TRect& rect) { peer_->Invalidate(rect); }

TFormPeer& TForm::Peer() { return *peer_; }

TGraphicControl* TForm::GraphicControlAt(int32_t x, int32_t y) const {
  // Searching from the end finds the last-created control first, which is the one painted on top
  // where controls overlap.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TGraphicControl* graphic = ShownGraphic(*it);
    if (graphic != nullptr && graphic->BoundsRect().Contains(x, y)) return graphic;
  }
  return nullptr;
}

void TForm::DeliverMouseDown(int32_t x, int32_t y, TMouseButton button, TShiftState shift) {
  TGraphicControl* target = GraphicControlAt(x, y);
  // The press is recorded even over empty space, so a later release of that button clears it
  // instead of clicking an earlier target.
  pressed_ = target;
  pressed_button_ = button;
  if (target == nullptr || !target->OnMouseDown) return;
  Application->DeliverEvent([&] {
    // Coordinates are moved into the control's own space: a press at 50,40 on a control at Left
    // 30, Top 10 arrives as 20,30.
    target->OnMouseDown(target, button, shift, x - target->Left(), y - target->Top());
  });
}

void TForm::DeliverMouseUp(int32_t x, int32_t y, TMouseButton button, TShiftState) {
  TGraphicControl* pressed = pressed_;
  // A release of another button leaves the press standing; only the release of the pressed button
  // can click.
  if (button != pressed_button_) return;
  pressed_ = nullptr;
  // A click needs the press and the release over the same control, so releasing after dragging off
  // it runs no OnClick.
  if (pressed == nullptr || GraphicControlAt(x, y) != pressed || !pressed->OnClick) return;
  Application->DeliverEvent([&] { pressed->OnClick(pressed); });
}

void TForm::DeliverPaint(cairo_t* cr) {
  for (size_t i = 0; i < controls_.size(); ++i) {
    TGraphicControl* graphic = ShownGraphic(controls_[i]);
    if (graphic == nullptr || CoveredByLaterControl(i)) continue;
    cairo_save(cr);
    cairo_translate(cr, graphic->Left(), graphic->Top());
    cairo_rectangle(cr, 0, 0, graphic->Width(), graphic->Height());
    cairo_clip(cr);
    graphic->Paint(cr);
    cairo_restore(cr);
  }
}

// A picture laid over a drawing (the game's title over its board) hides it:
// painting both would send the server pixels that never show.
bool TForm::CoveredByLaterControl(size_t index) const {
  const TRect bounds = controls_[index]->BoundsRect();
  // Only controls after index paint over it: a later opaque 100x100 control at 0,0 hides a 50x50
  // one at 10,10.
  for (size_t later = index + 1; later < controls_.size(); ++later) {
    const TGraphicControl* graphic = ShownGraphic(controls_[later]);
    if (graphic != nullptr && graphic->Opaque() && Encloses(graphic->BoundsRect(), bounds))
      return true;
  }
  return false;
}

void TForm::DeliverClose() {
  // Closing the main form ends the application; any other form is only hidden and stays alive.
  if (Application->MainForm() == this) {
    Application->Terminate();
  } else {
    Hide();
  }
}

void TForm::ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) {
  if (name == "Left") {
    left_ = reader.Integer(value);
  } else if (name == "Top") {
    top_ = reader.Integer(value);
  } else if (name == "Width") {
    // The client area's size is what places the controls; a sizeable
    // border does not change it.
    if (client_width_ == 0) client_width_ = reader.Integer(value);
  } else if (name == "Height") {
    // Height counts only while ClientHeight has not set the value, so ClientHeight wins in either
    // order: read first, it blocks Height; read later, it overwrites it.
    if (client_height_ == 0) client_height_ = reader.Integer(value);
  } else if (name == "ClientWidth") {
    client_width_ = reader.Integer(value);
  } else if (name == "ClientHeight") {
    client_height_ = reader.Integer(value);
  } else if (name == "Caption") {
    SetCaption(reader.Text(value));
  } else if (name == "ActiveControl") {
    // The reader resolves the name and passes the component to this callback; a component that is
    // not a TWinControl fails the read.
    reader.ResolveComponent(value, [this, &reader](TComponent* component) {
      auto* control = dynamic_cast<TWinControl*>(component);
      if (control == nullptr) reader.Fail(component->Name() + " cannot take the focus");
      active_control_ = control;
    });
  } else if (name == "OnCreate") {
    OnCreate = reader.NotifyEvent(value);
  } else if (name == "LCLVersion") {
    reader.Text(value);  // the version the layout was made with; nothing depends on it
  } else {
    TComponent::ReadProperty(name, value, reader);
  }
}

void TForm::Loaded() {
  // Position and client size go to the peer together, once every property has been read.
  peer_->SetBounds(left_, top_, client_width_, client_height_);
  UpdateFocusChain();
}

void TForm::UpdateFocusChain() {
  std::vector<TWinControl*> focusable;
  for (TControl* control : controls_)
    if (auto* win = dynamic_cast<TWinControl*>(control); win != nullptr && win->TabStop())
      focusable.push_back(win);
  // stable_sort keeps creation order among equal TabOrder values, so two controls that both have 0
  // stay in the order they were made.
  std::stable_sort(focusable.begin(), focusable.end(),
                   [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  std::vector<TControlPeer*> chain;
  for (TWinControl* control : focusable) chain.push_back(control->Peer());
  peer_->SetFocusChain(chain);
}

}  // namespace lcl
