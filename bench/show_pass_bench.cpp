// One pass of play with no count, on the real window: set a picture, then one event-pump
// pass, which draws it. Both ways of showing a picture are measured in one run, each in a
// window of its own: where the display server reads the pictures from shared memory
// (fastest), and copying each frame into the window (portable). Needs a display: run it
// under xvfb-run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "player/korvane.h"
#include "runtime/sdl/sdl_session.h"

namespace {

using ShowPath = rt::sdl::Session::ShowPath;

// Takes the events of the pump pass and does nothing with them.
class NoHandlers : public rt::PictureBoxEvents {
 public:
  void on_click() override {}
  void on_double_click() override {}
  void on_key_press(std::int16_t&) override {}
  void on_mouse_move(std::int16_t&, std::int16_t&, float&, float&) override {}
};

// The two windows open at the same place: the one measured is the only one shown, so
// that the server draws all of it.
void run_passes(benchmark::State& state, rt::sdl::Session& session, rt::sdl::Session& other,
                int frame_step) {
  NoHandlers handlers;
  other.platform().hide_form();
  session.show();
  rt::Platform& platform = session.platform();
  const auto pictures = session.pictures();
  std::size_t frame = 0;
  for (auto _ : state) {
    frame = (frame + frame_step) % pictures.size();
    benchmark::DoNotOptimize(platform.set_picture(pictures[frame]));
    platform.run_pending_events(handlers);
  }
}

// Registers the passes for one way of showing, named after it.
void register_passes(rt::sdl::Session& session, rt::sdl::Session& other,
                     const std::string& path) {
  // Play: a new frame every pass.
  benchmark::RegisterBenchmark(("BM_ShowNextFrameAndPump/" + path).c_str(),
                               [&session, &other](benchmark::State& state) {
                                 run_passes(state, session, other, 1);
                               })
      ->Unit(benchmark::kMicrosecond)
      ->UseRealTime();
  // Paused: the same frame is set again every pass.
  benchmark::RegisterBenchmark(("BM_ShowSameFrameAndPump/" + path).c_str(),
                               [&session, &other](benchmark::State& state) {
                                 run_passes(state, session, other, 0);
                               })
      ->Unit(benchmark::kMicrosecond)
      ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Both sessions stay open for the whole run, so that the two ways can take turns
  // (--benchmark_enable_random_interleaving) under the same load.
  rt::sdl::Session fastest(korvane::definition(), ShowPath::Fastest);
  rt::sdl::Session portable(korvane::definition(), ShowPath::Portable);
  register_passes(fastest, portable, "fastest");
  register_passes(portable, fastest, "portable");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
