#pragma once
// An image control: shows its picture unscaled from its top-left corner,
// clipped to the control, or, once its canvas has been used, the drawing
// surface of that canvas.

#include <memory>

#include "platform/controls/control.h"
#include "platform/graphics/canvas.h"
#include "platform/imaging/picture.h"

namespace lcl {

class TImage : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  ~TImage() override;

  // The first use makes the drawing surface at the control's size; every
  // later use gives the canvas of that same surface. Drawing on it marks the
  // control for repainting.
  TCanvas& Canvas() {
    if (!canvas_) MakeCanvas();
    return *canvas_;
  }
  bool HasCanvas() const { return canvas_ != nullptr; }

  TPicture& Picture() { return picture_; }

  void Paint(cairo_t* cr) override;
  bool Opaque() const override;
  void ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) override;

 private:
  void MakeCanvas();
  // The canvas's surface once it is used, else the picture's; nullptr if
  // there is nothing to show.
  const TSurface* Shown() const;

  TPicture picture_;
  TSurface surface_;
  std::unique_ptr<TCanvas> canvas_;
  bool repaint_marked_ = false;  // drawn on since the last repaint
};

}  // namespace lcl
