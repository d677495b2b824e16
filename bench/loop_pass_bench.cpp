// One pass of the playback loop with no count, on a platform that does nothing, and the
// heap allocations it makes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/allocation_counter.h"
#include "player/korvane.h"
#include "tests/support/null_platform.h"

namespace {

struct PassesDone {};

// Loading pumps once after each frame but the first, so this pass ends the loop's first.
constexpr int kFirstLoopPassEnd = korvane::kFrameCount;

// A movement left of the picture in speed mode sets a count below 0: no round at all.
void stop_counting(rt::PictureBoxEvents& events) {
  std::int16_t button = 0;
  std::int16_t shift = 0;
  float x = -1.0f;
  float y = 1.0f;
  events.on_mouse_move(button, shift, x, y);
}

void BM_LoopPassWithoutCount(benchmark::State& state) {
  const auto pictures = scripted::frame_pictures(korvane::kFrameCount);
  const int passes = static_cast<int>(state.range(0));
  const int last_pass = kFirstLoopPassEnd + passes;
  long allocations = 0;
  for (auto _ : state) {
    long allocations_at_first_pass = 0;
    std::chrono::steady_clock::time_point first_pass_end, last_pass_end;
    // The first loop pass still counts at the start pace; the clock starts after it.
    scripted::NullPlatform platform([&](int pass, rt::PictureBoxEvents& events) {
      if (pass == kFirstLoopPassEnd) {
        stop_counting(events);
        allocations_at_first_pass = bench::allocations();
        first_pass_end = std::chrono::steady_clock::now();
      }
      if (pass == last_pass) {
        last_pass_end = std::chrono::steady_clock::now();
        throw PassesDone{};
      }
    });
    korvane player(platform, pictures);
    try {
      player.Form_Activate();
    } catch (const PassesDone&) {
    }
    allocations = bench::allocations() - allocations_at_first_pass;
    state.SetIterationTime(std::chrono::duration<double>(last_pass_end - first_pass_end).count());
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["passes/s"] =
      benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoopPassWithoutCount)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
