#include "platform/controls/image.h"

#include "platform/app/application.h"
#include "platform/controls/form.h"
#include "platform/controls/reader.h"
#include "platform/rtl/exceptions.h"

namespace lcl {

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    surface_ = TSurface(Width(), Height());
    canvas_ = std::make_unique<TCanvas>(surface_, [this](const TRect& changed) {
      if (Parent() == nullptr) return;
      Parent()->InvalidateRect(Rect(Left() + changed.Left, Top() + changed.Top,
                                    Left() + changed.Right, Top() + changed.Bottom));
    });
    Invalidate();
  }
  return *canvas_;
}

void TImage::Paint(cairo_t* cr) {
  const TSurface* source = nullptr;
  if (canvas_) {
    source = &surface_;
  } else if (picture_.Graphic() != nullptr) {
    source = &picture_.Graphic()->Surface();
  }
  if (source == nullptr || source->Empty()) return;
  cairo_set_source_surface(cr, source->CairoSurface(), 0, 0);
  cairo_paint(cr);
}

void TImage::ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) {
  if (name == "Picture.Data") {
    try {
      picture_.LoadFromStreamData(reader.Binary(value));
    } catch (const EInvalidGraphic& failure) {
      reader.Fail(failure.what());
    }
    Invalidate();
  } else {
    TGraphicControl::ReadProperty(name, value, reader);
  }
}

}  // namespace lcl
