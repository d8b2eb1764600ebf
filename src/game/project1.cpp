// The game's entry.

#include "game/project1.h"
#include "platform/gtk2/gtk2_widgetset.h"

int main(int argc, char* argv[]) {
  // The exit status comes from RunProgram: 0, or 1 when the main body throws.
  return lcl::RunProgram(argc, argv, lcl::CreateGtk2WidgetSet, project1::Units(),
                         project1::MainBody);
}
