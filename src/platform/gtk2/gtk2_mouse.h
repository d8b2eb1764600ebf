#pragma once
// Mouse events of GDK in the library's terms.

#include <gdk/gdk.h>

#include <optional>

#include "platform/controls/component.h"

namespace lcl::gtk2 {

// X11 buttons 1, 2, 3, 8 and 9; none for the others (4 to 7 are the wheel).
std::optional<TMouseButton> MouseButtonOf(guint gdk_button);

// The modifier keys and the mouse buttons held in a GDK event state.
TShiftState ShiftStateOf(guint gdk_state);

// The state of a press: what was held, and the button just pressed.
TShiftState ShiftStateOfPress(guint gdk_state, TMouseButton pressed);

}  // namespace lcl::gtk2
