/*
 * Names the game's single unit and its main body, which registers the icon, prepares the
 * application, then creates the window and runs its loop.
 */
#include <span>
#include <string_view>

#include "game/project1.h"
#include "game/unit1.h"
#include "platform/app/application.h"
#include "platform/app/resources.h"

namespace resources {
extern const std::span<const std::string_view> MAINICON_DATA;
}

namespace project1 {

const std::vector<lcl::TUnit>& Units() {
  static const std::vector<lcl::TUnit> units = {{unit1::Initialization, unit1::Finalization}};
  return units;
}

void MainBody() {
  using lcl::Application;
  // This must come before Initialize, which loads the application icon only if MAINICON is
  // registered.
  lcl::LazarusResources.Add("MAINICON", "ICO", resources::MAINICON_DATA);
  Application->Initialize();
  Application->CreateForm(unit1::Form1);
  Application->Run();
}

}  // namespace project1
