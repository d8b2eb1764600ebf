#pragma once
// The widget set over GTK+ 2 and X11.

#include <memory>

#include "platform/app/widgetset.h"

namespace lcl {

// Initialises GTK with the process's command line, removing the options GTK
// knows and leaving all others alone, and takes the screen's resolution.
// Without a display it says so on standard error and ends the process with
// status 1.
std::unique_ptr<TWidgetSet> CreateGtk2WidgetSet(int& argc, char**& argv);

}  // namespace lcl
