#pragma once
// The run of a program, in a fixed order: the platform's initialisation
// (resource list, application object, widget set), the units' initialisations
// in their order, the main body, then the forms freed, the units'
// finalisations in reverse order and the platform's finalisation.

#include <functional>
#include <memory>
#include <vector>

#include "platform/app/widgetset.h"

namespace lcl {

struct TUnit {
  void (*Initialization)() = nullptr;
  void (*Finalization)() = nullptr;
};

using TWidgetSetFactory = std::function<std::unique_ptr<TWidgetSet>(int& argc, char**& argv)>;

// Returns the process's exit status: 0 after a normal end; a failure that
// leaves the main body is written to standard error and gives 1.
int RunProgram(int argc, char** argv, const TWidgetSetFactory& make_widget_set,
               const std::vector<TUnit>& units, const std::function<void()>& main_body);

void PlatformInitialization(std::unique_ptr<TWidgetSet> widget_set);
void PlatformFinalization();

}  // namespace lcl
