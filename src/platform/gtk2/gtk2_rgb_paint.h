#pragma once
// Painting with cairo onto a window whose visual is not true colour, such as
// an 8-bit PseudoColor screen. Cairo hands such a window the image pixels of
// its drawings as they are, and they show as stripes; GDK's RGB drawing maps
// each colour into the window's colormap, dithering where it has to.

#include <gtk/gtk.h>

#include <functional>

namespace lcl::gtk2 {

bool HasTrueColour(GdkWindow* window);

// Runs paint on an off-screen image of the region's bounding box, in window
// coordinates and clipped to the region, and draws what it painted onto the
// window through GDK RGB. What it left untouched keeps the window's
// background. Throws EOutOfResources when the image cannot be made.
void PaintThroughRgb(GdkWindow* window, const GdkRegion* region,
                     const std::function<void(cairo_t*)>& paint);

}  // namespace lcl::gtk2
