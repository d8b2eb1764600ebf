#pragma once
// Icon images as GDK pixbufs.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/imaging/icon.h"

namespace lcl::gtk2 {

// A new pixbuf (one reference, the caller's) with the image's straight-alpha
// pixels; nullptr for an empty image or one whose pixels do not fill it.
GdkPixbuf* PixbufOf(const TIconImage& image);

}  // namespace lcl::gtk2
