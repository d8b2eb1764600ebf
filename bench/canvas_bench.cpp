// The cost of painting the board: one fill of the play area and a grid of
// 20-pixel circles, by our canvas and, for comparison, by cairo.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <numbers>
#include <cstdint>

#include "platform/graphics/canvas.h"
#include "platform/graphics/surface.h"

namespace {

constexpr int32_t kWidth = 463;
constexpr int32_t kHeight = 568;
constexpr int32_t kCell = 20;

// Centres of the fifteen circles of the last level, one of them entering at
// the top and one about to touch the floor.
constexpr int32_t kFalling[15][2] = {
    {251, 5},   {268, 40},  {318, 75},  {30, 110},  {432, 145}, {100, 180}, {150, 215}, {200, 250},
    {250, 285}, {300, 320}, {350, 355}, {400, 390}, {60, 425},  {120, 460}, {180, 565},
};

void PaintBoard(lcl::TCanvas& canvas) {
  canvas.Brush.Color = lcl::clRed;
  canvas.FillRect(0, 0, kWidth, kHeight);
  for (int32_t i = 1; i <= kWidth / kCell; ++i)
    for (int32_t j = 1; j <= kHeight / kCell; ++j)
      canvas.Ellipse(kCell * i - kCell, kCell * j - kCell, kCell * i, kCell * j);
}

void BM_FillFloor(benchmark::State& state) {
  lcl::TSurface surface(kWidth, kHeight);
  lcl::TCanvas canvas(surface, [](const lcl::TRect&) {});
  canvas.Brush.Color = lcl::clRed;
  for (auto _ : state) {
    canvas.FillRect(0, 0, kWidth, kHeight);
    benchmark::DoNotOptimize(surface.Row(0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillFloor);

void BM_CanvasBoard(benchmark::State& state) {
  lcl::TSurface surface(kWidth, kHeight);
  lcl::TCanvas canvas(surface, [](const lcl::TRect&) {});
  for (auto _ : state) {
    PaintBoard(canvas);
    benchmark::DoNotOptimize(surface.Row(0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CanvasBoard);

// What one clock tick of the last level paints: the board and fifteen
// falling circles over it.
void BM_CanvasTick(benchmark::State& state) {
  lcl::TSurface surface(kWidth, kHeight);
  lcl::TCanvas canvas(surface, [](const lcl::TRect&) {});
  for (auto _ : state) {
    PaintBoard(canvas);
    for (const auto& [x, y] : kFalling) canvas.Ellipse(x - 10, y - 10, x + 10, y + 10);
    benchmark::DoNotOptimize(surface.Row(0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CanvasTick);

// The usual way with cairo: a filled and stroked arc for every circle.
void BM_CairoBoard(benchmark::State& state) {
  lcl::TSurface surface(kWidth, kHeight);
  cairo_t* cr = cairo_create(surface.CairoSurface());
  cairo_set_line_width(cr, 1.0);
  for (auto _ : state) {
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    for (int32_t i = 1; i <= kWidth / kCell; ++i)
      for (int32_t j = 1; j <= kHeight / kCell; ++j) {
        cairo_new_path(cr);
        cairo_arc(cr, kCell * i - kCell / 2.0, kCell * j - kCell / 2.0, kCell / 2.0 - 0.5, 0, 2 * std::numbers::pi);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_stroke(cr);
      }
    cairo_surface_flush(surface.CairoSurface());
    benchmark::DoNotOptimize(surface.Row(0));
    benchmark::ClobberMemory();
  }
  cairo_destroy(cr);
}
BENCHMARK(BM_CairoBoard);

}  // namespace
