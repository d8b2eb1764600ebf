#pragma once
// Visual controls. A control lies in the client area of its parent form at
// Left, Top with its Width and Height; it neither moves nor resizes when the
// form does. Graphic controls have no window of their own: the form paints
// them in creation order and hands them the mouse presses over them.

#include <cairo.h>

#include <memory>

#include "platform/app/widgetset.h"
#include "platform/controls/component.h"
#include "platform/graphics/drawing_tools.h"
#include "platform/graphics/rect.h"

namespace lcl {

class TForm;

class TControl : public TComponent {
 public:
  using TComponent::TComponent;
  ~TControl() override;

  int32_t Left() const { return bounds_.Left; }
  int32_t Top() const { return bounds_.Top; }
  int32_t Width() const { return bounds_.Width(); }
  int32_t Height() const { return bounds_.Height(); }
  TRect BoundsRect() const { return bounds_; }
  TRect ClientRect() const { return Rect(0, 0, Width(), Height()); }
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);

  bool Visible() const { return visible_; }
  // Setting the value it already has does nothing.
  void SetVisible(bool visible);

  TForm* Parent() const { return parent_; }
  virtual void SetParent(TForm* parent);

  void ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) override;

 protected:
  virtual void BoundsChanged() {}
  virtual void VisibleChanged() {}

 private:
  TRect bounds_;
  bool visible_ = true;
  TForm* parent_ = nullptr;
};

class TGraphicControl : public TControl {
 public:
  using TControl::TControl;

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;

  // Marks the whole control for repainting.
  void Invalidate();
  // Paints the control; the context's origin is the control's top-left
  // corner and it is clipped to the control.
  virtual void Paint(cairo_t* cr) = 0;
  // Whether Paint covers every pixel of the control with an opaque colour,
  // so that what lies under the control need not be painted.
  virtual bool Opaque() const { return false; }

  void ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) override;

 protected:
  void BoundsChanged() override { Invalidate(); }
  void VisibleChanged() override { Invalidate(); }
};

// A control with a native widget. Its peer is made when it gets its parent,
// and every property set before then is handed to the peer at that moment.
class TWinControl : public TControl {
 public:
  using TControl::TControl;
  ~TWinControl() override;

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  bool ParentFont() const { return parent_font_; }
  int32_t TabOrder() const { return tab_order_; }
  void SetTabOrder(int32_t order) { tab_order_ = order; }
  bool TabStop() const { return true; }

  void SetFocus();
  void SetParent(TForm* parent) override;
  TControlPeer* Peer() const { return peer_.get(); }

  void ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) override;

 protected:
  virtual std::unique_ptr<TControlPeer> CreatePeer(TFormPeer& parent) = 0;
  // Hands the control's own properties to a new peer.
  virtual void InitializePeer() {}
  void BoundsChanged() override;
  static TFont ReadFontProperty(TFont font, const std::string& name, const TStreamValue& value,
                                TReader& reader);
  void VisibleChanged() override;

 private:
  std::unique_ptr<TControlPeer> peer_;
  TFont font_;
  bool parent_font_ = true;
  int32_t tab_order_ = 0;
};

}  // namespace lcl
