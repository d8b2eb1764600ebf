/*
 * Wraps the program's main body in setup and teardown. It installs the widget set and the global
 * Application, then initialises the units in list order and runs the body. Afterwards it destroys
 * the forms, finalises the units in reverse order, and frees the application, the registered
 * resources and the widget set.
 */
#include "platform/app/program.h"

#include <cstdio>
#include <exception>

#include "platform/app/application.h"
#include "platform/app/resources.h"

namespace lcl {

void PlatformInitialization(std::unique_ptr<TWidgetSet> widget_set) {
  SetWidgetSet(std::move(widget_set));
  Application = new TApplication();
}

void PlatformFinalization() {
  delete Application;
  Application = nullptr;
  LazarusResources.Clear();
  SetWidgetSet(nullptr);
}

int RunProgram(int argc, char** argv, const TWidgetSetFactory& make_widget_set,
               const std::vector<TUnit>& units, const std::function<void()>& main_body) {
  PlatformInitialization(make_widget_set(argc, argv));
  for (const TUnit& unit : units)
    if (unit.Initialization != nullptr) unit.Initialization();

  int exit_status = 0;
  try {
    main_body();
  } catch (const std::exception& failure) {
    // A failure that leaves the main body is printed with the program's name and gives exit status
    // 1; the teardown below still runs.
    std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "program", failure.what());
    exit_status = 1;
  }

  Application->DestroyForms();
  // Iterators rather than std::views::reverse, which clang 14 cannot
  // compile against GCC 12's library (the fuzz build uses clang).
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
    if (unit->Finalization != nullptr) unit->Finalization();
  PlatformFinalization();
  return exit_status;
}

}  // namespace lcl
