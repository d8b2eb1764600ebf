/*
 * Decides what the image control paints: the canvas's own surface once Canvas() has made it, else
 * the picture's graphic, and nothing when the chosen surface is empty. Drawing on the canvas sets
 * repaint_marked_ and invalidates once, and Paint clears the mark so the next drawing invalidates
 * again. Opaque is true only when the shown surface is opaque and covers the whole control.
 */
#include "platform/controls/image.h"

#include "platform/app/application.h"
#include "platform/controls/form.h"
#include "platform/controls/reader.h"
#include "platform/rtl/exceptions.h"

namespace lcl {

TImage::~TImage() = default;

void TImage::MakeCanvas() {
  // The surface takes the control's size as it is at this moment.
  surface_ = TSurface(Width(), Height());
  // A tick draws hundreds of shapes: the first change after a repaint
  // marks the whole control, and the rest are inside that mark already.
  canvas_ = std::make_unique<TCanvas>(surface_, [this](const TRect&) {
    if (repaint_marked_) return;
    repaint_marked_ = true;
    Invalidate();
  });
}

const TSurface* TImage::Shown() const {
  const TSurface* source = nullptr;
  // Once the canvas exists, its surface wins over any picture, even one loaded afterwards.
  if (canvas_) {
    source = &surface_;
  } else if (picture_.Graphic() != nullptr) {
    source = &picture_.Graphic()->Surface();
  }
  return source != nullptr && !source->Empty() ? source : nullptr;
}

void TImage::Paint(cairo_t* cr) {
  // Cleared before the early return, so drawing after an empty paint still invalidates.
  repaint_marked_ = false;
  const TSurface* source = Shown();
  if (source == nullptr) return;
  cairo_set_source_surface(cr, source->CairoSurface(), 0, 0);
  cairo_paint(cr);
}

bool TImage::Opaque() const {
  const TSurface* source = Shown();
  return source != nullptr && source->Opaque() && source->Width() >= Width() &&
         source->Height() >= Height();
}

void TImage::ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) {
  if (name == "Picture.Data") {
    try {
      picture_.LoadFromStreamData(reader.Binary(value));
    } catch (const EInvalidGraphic& failure) {
      reader.Fail(failure.what());
    }
    // Reached only when loading succeeds, since Fail throws.
    Invalidate();
  } else {
    TGraphicControl::ReadProperty(name, value, reader);
  }
}

}  // namespace lcl
