#pragma once
// The modal error box through which failures are reported.

#include <string>

#include "platform/app/widgetset.h"

namespace lcl::gtk2 {

// Shows the text with OK and Cancel over the shown window and waits for the
// user: mrOk for OK, mrCancel for Cancel, Escape or closing the box.
TModalResult RunMessageBox(const std::string& caption, const std::string& text);

}  // namespace lcl::gtk2
