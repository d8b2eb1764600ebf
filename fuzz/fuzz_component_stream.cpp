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
#include "platform/rtl/exceptions.h"
#include "platform/stream/object_tree.h"
#include "support/headless_game.h"

namespace {

void CheckWritesBackStably(const lcl::TStreamObject& tree) {
  const std::vector<uint8_t> written = lcl::WriteComponentStream(tree);
  if (lcl::WriteComponentStream(lcl::ReadComponentStream(written)) != written) __builtin_trap();
}

void BuildGameWindow(std::span<const uint8_t> bytes) {
  // The globals as the program loads them, so that no input depends on
  // what the ones before it did.
  game_support::LoadGameState();
  game_support::InitializeHeadlessPlatform();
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
