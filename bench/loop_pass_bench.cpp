// One pass of the playback loop with no count, on a platform that does nothing, and the
// heap allocations it makes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/allocation_counter.h"
#include "player/korvane.h"

namespace {

class Frame : public rt::Picture {
 public:
  int width() const override { return 800; }
  int height() const override { return 700; }
};

struct PassesDone {};

// Counts pump passes; after the first loop pass it sets the count to run no round and
// starts the clock, and it leaves the endless loop after `last_pass` passes.
class NullPlatform : public rt::Platform {
 public:
  NullPlatform(korvane*& form, long last_pass) : form_(form), last_pass_(last_pass) {}
  std::int32_t set_picture(const rt::PictureRef& picture) override {
    shown_ = picture;
    return 0;
  }
  void run_pending_events(rt::PictureBoxEvents&) override {
    if (++passes_ == 24) {
      form_->k = rt::Variant::single(-1.0f);
      allocations_at_first_pass = bench::allocations();
      first_pass_end = std::chrono::steady_clock::now();
    }
    if (passes_ == last_pass_) {
      last_pass_end = std::chrono::steady_clock::now();
      throw PassesDone{};
    }
  }
  std::int32_t hide_form() override { return 0; }
  long allocations_at_first_pass = 0;
  std::chrono::steady_clock::time_point first_pass_end, last_pass_end;

 private:
  korvane*& form_;
  long last_pass_;
  long passes_ = 0;
  rt::PictureRef shown_;
};

void BM_LoopPassWithoutCount(benchmark::State& state) {
  std::vector<rt::PictureRef> pictures;
  for (int i = 0; i < 24; ++i) pictures.push_back(std::make_shared<Frame>());
  const long passes = state.range(0);
  long allocations = 0;
  for (auto _ : state) {
    korvane* form = nullptr;
    NullPlatform platform(form, 23 + passes);
    korvane player(platform, pictures);
    form = &player;
    try {
      player.Form_Activate();
    } catch (const PassesDone&) {
    }
    allocations = bench::allocations() - platform.allocations_at_first_pass;
    state.SetIterationTime(
        std::chrono::duration<double>(platform.last_pass_end - platform.first_pass_end).count());
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["passes/s"] =
      benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoopPassWithoutCount)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
