#pragma once
// Fonts of native controls: a TFont as a Pango font description.

#include <gtk/gtk.h>

#include <memory>

#include "platform/graphics/drawing_tools.h"

namespace lcl::gtk2 {

struct TFontDescriptionFree {
  void operator()(PangoFontDescription* description) const {
    pango_font_description_free(description);
  }
};
using TFontDescription = std::unique_ptr<PangoFontDescription, TFontDescriptionFree>;

// Sets the widget's font: the face, bold and italic, and the size in points
// that the height gives at the screen's resolution. An empty name and a
// height of 0 keep the desktop's default face and size.
void ApplyFont(GtkWidget* widget, const TFont& font);

}  // namespace lcl::gtk2
