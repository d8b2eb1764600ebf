/*
 * Translates GDK button numbers and event state masks into the library's mouse buttons and shift
 * states.
 */
#include "platform/gtk2/gtk2_mouse.h"

namespace lcl::gtk2 {

std::optional<TMouseButton> MouseButtonOf(guint gdk_button) {
  switch (gdk_button) {
    case 1:
      return mbLeft;
    case 2:
      return mbMiddle;
    case 3:
      return mbRight;
    case 8:
      return mbExtra1;
    case 9:
      return mbExtra2;
    default:
      return std::nullopt;
  }
}

TShiftState ShiftStateOf(guint gdk_state) {
  struct TMapping {
    guint mask;
    TShiftStateFlag flag;
  };
  static constexpr TMapping kMappings[] = {
      {GDK_SHIFT_MASK, ssShift},  {GDK_CONTROL_MASK, ssCtrl},   {GDK_MOD1_MASK, ssAlt},
      {GDK_BUTTON1_MASK, ssLeft}, {GDK_BUTTON2_MASK, ssMiddle}, {GDK_BUTTON3_MASK, ssRight},
  };
  // Each mask bit set in the state adds its flag and other bits are ignored: GDK_SHIFT_MASK |
  // GDK_BUTTON1_MASK gives ssShift and ssLeft.
  TShiftState shift;
  for (const TMapping& mapping : kMappings) {
    if (gdk_state & mapping.mask) shift.Include(mapping.flag);
  }
  return shift;
}

TShiftState ShiftStateOfPress(guint gdk_state, TMouseButton pressed) {
  TShiftState shift = ShiftStateOf(gdk_state);
  // An X11 press event's state holds the buttons down before the press, so the pressed button's
  // flag is added here; mbExtra1 and mbExtra2 have no flag and add nothing.
  switch (pressed) {
    case mbLeft:
      shift.Include(ssLeft);
      break;
    case mbMiddle:
      shift.Include(ssMiddle);
      break;
    case mbRight:
      shift.Include(ssRight);
      break;
    default:
      break;
  }
  return shift;
}

}  // namespace lcl::gtk2
