// Decoding the application icon, all six images, as every start does. The
// icon is registered and found as the program does it; bench/startup times a
// whole start, where the icon's memory is also fresh from the kernel.

#include <benchmark/benchmark.h>

#include <span>
#include <string_view>

#include "platform/app/resources.h"
#include "platform/imaging/icon.h"

namespace resources {
extern const std::span<const std::string_view> MAINICON_DATA;
}

namespace {

void BM_LoadApplicationIcon(benchmark::State& state) {
  lcl::TLResourceList list;
  list.Add("MAINICON", "ICO", resources::MAINICON_DATA);
  const std::span<const uint8_t> file = list.Find("MAINICON")->Bytes();
  for (auto _ : state) {
    lcl::TIcon icon;
    icon.LoadFromBytes(file);
    benchmark::DoNotOptimize(icon.Images().data());
  }
}
BENCHMARK(BM_LoadApplicationIcon);

}  // namespace
