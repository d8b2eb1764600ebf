/*
 * TControl stores bounds, visibility and parent, and calls a hook only on a real change.
 * TGraphicControl answers those hooks by invalidating its rectangle on the form. TWinControl
 * mirrors bounds, visibility and font to a native peer, which it remakes on each parent change.
 * ReadProperty passes unknown names down the chain to TComponent, which fails the read.
 */
#include "platform/controls/control.h"

#include "platform/controls/form.h"
#include "platform/controls/reader.h"

namespace lcl {

TControl::~TControl() {
  if (parent_ != nullptr) parent_->RemoveControl(this);
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  const TRect bounds = Bounds(left, top, width, height);
  // The rectangle is compared whole, so setting the same position and size calls no hook.
  if (bounds == bounds_) return;
  bounds_ = bounds;
  BoundsChanged();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
}

void TControl::SetParent(TForm* parent) {
  if (parent == parent_) return;
  // The control leaves the old form's list before joining the new one, so it is never in two
  // forms' lists.
  if (parent_ != nullptr) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->InsertControl(this);
}

void TControl::ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) {
  if (name == "Left") {
    // Each coordinate is set alone and the other three are kept, so the order of Left, Top, Width
    // and Height in the layout does not matter.
    SetBounds(reader.Integer(value), Top(), Width(), Height());
  } else if (name == "Top") {
    SetBounds(Left(), reader.Integer(value), Width(), Height());
  } else if (name == "Width") {
    SetBounds(Left(), Top(), reader.Integer(value), Height());
  } else if (name == "Height") {
    SetBounds(Left(), Top(), Width(), reader.Integer(value));
  } else if (name == "Visible") {
    SetVisible(reader.Boolean(value));
  } else {
    TComponent::ReadProperty(name, value, reader);
  }
}

void TGraphicControl::Invalidate() {
  if (Parent() != nullptr) Parent()->InvalidateRect(BoundsRect());
}

void TGraphicControl::ReadProperty(const std::string& name, const TStreamValue& value,
                                   TReader& reader) {
  if (name == "OnClick") {
    OnClick = reader.NotifyEvent(value);
  } else if (name == "OnMouseDown") {
    OnMouseDown = reader.MouseEvent(value);
  } else {
    TControl::ReadProperty(name, value, reader);
  }
}

TWinControl::~TWinControl() = default;

void TWinControl::SetFont(const TFont& font) {
  if (font == font_) return;
  font_ = font;
  if (peer_) peer_->SetFont(font_);
}

void TWinControl::SetFocus() {
  if (peer_) peer_->SetFocus();
}

void TWinControl::SetParent(TForm* parent) {
  // The old peer lives in the old form's window, so it goes before the parent changes; with no new
  // parent the control stays without a peer.
  peer_.reset();
  TControl::SetParent(parent);
  if (parent == nullptr) return;
  peer_ = CreatePeer(parent->Peer());
  // A new peer starts from the control's stored state: bounds, font and visibility here, then the
  // subclass's own properties in InitializePeer.
  peer_->SetBounds(BoundsRect());
  peer_->SetFont(font_);
  peer_->SetVisible(Visible());
  InitializePeer();
}

void TWinControl::BoundsChanged() {
  if (peer_) peer_->SetBounds(BoundsRect());
}

void TWinControl::VisibleChanged() {
  if (peer_) peer_->SetVisible(Visible());
}

void TWinControl::ReadProperty(const std::string& name, const TStreamValue& value,
                               TReader& reader) {
  // Dotted Font paths change a copy of the current font, which is handed on through SetFont.
  if (name.starts_with("Font.")) {
    SetFont(ReadFontProperty(font_, name, value, reader));
  } else if (name == "ParentFont") {
    parent_font_ = reader.Boolean(value);
  } else if (name == "TabOrder") {
    tab_order_ = reader.Integer(value);
  } else {
    TControl::ReadProperty(name, value, reader);
  }
}

TFont TWinControl::ReadFontProperty(TFont font, const std::string& name, const TStreamValue& value,
                                    TReader& reader) {
  if (name == "Font.Height") {
    font.Height = reader.Integer(value);
  } else if (name == "Font.Name") {
    font.Name = reader.Text(value);
  } else if (name == "Font.Style") {
    font.Style = reader.FontStyles(value);
  } else if (name == "Font.Color") {
    font.Color = static_cast<TColor>(reader.Integer(value));
  } else {
    reader.Fail("unknown property \"" + name + "\"");
  }
  return font;
}

}  // namespace lcl
