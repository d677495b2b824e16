// One pass of play with no count, on the real window: set a picture, then one event-pump
// pass, which draws it. Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "player/korvane.h"
#include "runtime/sdl/sdl_session.h"

namespace {

// Takes the events of the pump pass and does nothing with them.
class NoHandlers : public rt::PictureBoxEvents {
 public:
  void on_click() override {}
  void on_double_click() override {}
  void on_key_press(std::int16_t&) override {}
  void on_mouse_move(std::int16_t&, std::int16_t&, float&, float&) override {}
};

// One window for the whole run: SDL is started once per process.
rt::sdl::Session& session() {
  static rt::sdl::Session session(korvane::definition());
  session.show();
  return session;
}

void run_passes(benchmark::State& state, int frame_step) {
  NoHandlers handlers;
  rt::Platform& platform = session().platform();
  const auto pictures = session().pictures();
  std::size_t frame = 0;
  for (auto _ : state) {
    frame = (frame + frame_step) % pictures.size();
    benchmark::DoNotOptimize(platform.set_picture(pictures[frame]));
    platform.run_pending_events(handlers);
  }
}

// Play: a new frame every pass.
void BM_ShowNextFrameAndPump(benchmark::State& state) { run_passes(state, 1); }
BENCHMARK(BM_ShowNextFrameAndPump)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Paused: the same frame is set again every pass.
void BM_ShowSameFrameAndPump(benchmark::State& state) { run_passes(state, 0); }
BENCHMARK(BM_ShowSameFrameAndPump)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
