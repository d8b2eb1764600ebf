// Decoding the application icon, all six images, as every start does. Each
// iteration gets its larger buffers afresh from the kernel, as a start does,
// so page faults are part of the cost; bench/startup measures a whole start.

#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <string_view>

#include "platform/imaging/icon.h"
#include "platform/imaging/picture.h"

namespace resources {
extern const std::span<const std::string_view> MAINICON_DATA;
}

namespace {

std::string Joined(std::span<const std::string_view> pieces) {
  std::string bytes;
  for (std::string_view piece : pieces) bytes += piece;
  return bytes;
}

std::span<const uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

void BM_LoadApplicationIcon(benchmark::State& state) {
  const std::string file = Joined(resources::MAINICON_DATA);
  for (auto _ : state) {
    lcl::TIcon icon;
    icon.LoadFromBytes(BytesOf(file));
    benchmark::DoNotOptimize(icon.Images().data());
  }
}
BENCHMARK(BM_LoadApplicationIcon);

}  // namespace
