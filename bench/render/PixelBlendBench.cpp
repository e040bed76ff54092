// Half-transparent pictures over one colour and over a target, row by row, as the title's noise
// picture is drawn at its scaled size: the time per pixel of the mixed blend.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "render/PixelBlend.h"

namespace {

constexpr int kWidth = 281, kHeight = 169;

// Mostly half-transparent pixels, with some clear and opaque ones among them.
std::vector<std::uint32_t> mixedPicture() {
  std::mt19937 random(3);
  std::vector<std::uint32_t> picture(kWidth * kHeight);
  for (std::uint32_t& p : picture) {
    const std::uint32_t alpha = random() % 300;
    p = (alpha >= 255 ? (alpha < 280 ? 0u : 255u) : alpha) << 24 | (random() & 0xffffff);
  }
  return picture;
}

void reportPixels(benchmark::State& state) {
  state.counters["per_pixel"] =
      benchmark::Counter(static_cast<double>(kWidth) * kHeight,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RowOverColour(benchmark::State& state) {
  const std::vector<std::uint32_t> picture = mixedPicture();
  std::vector<std::uint32_t> target(picture.size());
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y)
      render::rowOverColour(picture.data() + y * kWidth, 0xff203040, target.data() + y * kWidth, kWidth);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  reportPixels(state);
}
BENCHMARK(BM_RowOverColour);

void BM_RowOver(benchmark::State& state) {
  const std::vector<std::uint32_t> picture = mixedPicture();
  std::vector<std::uint32_t> target(picture.size(), 0xff203040);
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) render::rowOver(picture.data() + y * kWidth, target.data() + y * kWidth, kWidth);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  reportPixels(state);
}
BENCHMARK(BM_RowOver);

}  // namespace

BENCHMARK_MAIN();
