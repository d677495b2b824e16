// Decoding the 24 stored frames: one after another, and spread over the cores as the
// program does at start-up.
#include <benchmark/benchmark.h>

#include <vector>

#include "pictures/stored_frames.h"
#include "runtime/sdl/jpeg_decoder.h"

namespace {

// Each target gets an 800×700 area at 4 bytes a pixel, so a row is 3200 bytes.
constexpr int kWidth = 800;
constexpr int kHeight = 700;
constexpr int kPitch = kWidth * 4;

// Fills `pixels` with one zeroed slab per frame, back to back, and points target i at slab i, so
// `pixels` must outlive the targets and not be resized afterwards.
std::vector<rt::sdl::DecodeTarget> targets_into(std::vector<unsigned char>& pixels) {
  // For example, 24 frames × 3200 × 700 is 53,760,000 bytes.
  pixels.assign(static_cast<std::size_t>(pictures::kFrameCount) * kPitch * kHeight, 0);
  std::vector<rt::sdl::DecodeTarget> targets;
  for (int i = 0; i < pictures::kFrameCount; ++i) {
    targets.push_back({pictures::stored_frames()[i], "frame",
                       pixels.data() + static_cast<std::size_t>(i) * kPitch * kHeight, kPitch,
                       {kWidth, kHeight}});
  }
  return targets;
}

void BM_DecodeAllFramesSerially(benchmark::State& state) {
  std::vector<unsigned char> pixels;
  const auto targets = targets_into(pixels);
  // Made once, outside the timed loop, so only the decoding is timed.
  rt::sdl::JpegDecoder decoder;
  for (auto _ : state) {
    for (const auto& target : targets) decoder.decode(target);
    benchmark::DoNotOptimize(pixels.data());
  }
}
// Real time, because CPU time counts only the main thread and would hide work done on other cores.
BENCHMARK(BM_DecodeAllFramesSerially)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodeAllFramesInParallel(benchmark::State& state) {
  std::vector<unsigned char> pixels;
  const auto targets = targets_into(pixels);
  for (auto _ : state) {
    rt::sdl::decode_in_parallel(targets);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_DecodeAllFramesInParallel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
