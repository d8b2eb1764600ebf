// Reads any bytes as a component stream. A stream that reads must write
// back to bytes that read to a tree writing those very bytes again (the
// writer may choose shorter forms than the input had), and is then built
// into the game's window on the headless widget set, as the program builds
// it from its stored layout.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/unit1.h"
#include "platform/app/application.h"
#include "platform/app/program.h"
#include "platform/app/resources.h"
#include "platform/headless/headless_widgetset.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/random.h"
#include "platform/stream/object_tree.h"

namespace {

void CheckWritesBackStably(const lcl::TStreamObject& tree) {
  const std::vector<uint8_t> written = lcl::WriteComponentStream(tree);
  if (lcl::WriteComponentStream(lcl::ReadComponentStream(written)) != written) __builtin_trap();
}

// The game's globals as the program loads them, so that no input depends
// on what the ones before it did.
void LoadGameState() {
  lcl::SetRandSeed(0);
  unit1::LEVEL = unit1::I = unit1::K = unit1::J = 0;
  for (int32_t k = 1; k <= 20; ++k) unit1::A[k] = unit1::B[k] = 0;
  unit1::R.clear();
  unit1::START = false;
}

void BuildGameWindow(std::span<const uint8_t> bytes) {
  LoadGameState();
  auto widget_set = std::make_unique<lcl::THeadlessWidgetSet>();
  widget_set->SetLoopScript([] {});  // Run shows the window and returns
  lcl::PlatformInitialization(std::move(widget_set));
  const std::string_view layout(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  lcl::LazarusResources.Add("TForm1", "FORMDATA", {layout});
  try {
    lcl::Application->CreateForm(unit1::Form1);
    lcl::Application->Run();
  } catch (const lcl::Exception&) {
  } catch (const std::exception&) {
  }
  lcl::Application->DestroyForms();
  unit1::Finalization();
  lcl::PlatformFinalization();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  lcl::TStreamObject tree;
  try {
    tree = lcl::ReadComponentStream(bytes);
  } catch (const lcl::Exception&) {
    return 0;
  }
  CheckWritesBackStably(tree);
  BuildGameWindow(bytes);
  return 0;
}
