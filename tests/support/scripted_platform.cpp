/*
 * Records each shown frame and each pump pass, runs the scripted actions due at each pass, and
 * ends the run with ScriptDone at the stop pass. Round counts come from the counting loop's
 * per-thread total, taken as a baseline at construction. The platform must therefore be built and
 * pumped on the thread that runs the loop.
 */
#include "tests/support/scripted_platform.h"

#include <memory>
#include <utility>

#include "runtime/counting_loop.h"

namespace scripted {

ScriptedPlatform::ScriptedPlatform()
    : rounds_at_last_pass_(rt::CountingLoop::rounds_run_on_this_thread()) {
  for (int i = 0; i < 24; ++i) pictures.push_back(std::make_shared<FramePicture>(i));
}

std::int32_t ScriptedPlatform::set_picture(const rt::PictureRef& picture) {
  if (set_picture_status < 0) return set_picture_status;
  const int frame = static_cast<const FramePicture&>(*picture).frame();
  // exchange sets the flag and returns its old value, so only a second show within one pass
  // throws; shown is never empty at that point.
  if (std::exchange(shown_since_pass_, true)) {
    throw MissedPumpPass("frame " + std::to_string(frame) + " shown after frame " +
                         std::to_string(shown.back()) + " with no pump pass between");
  }
  shown.push_back(frame);
  trace.push_back("show " + std::to_string(frame));
  return set_picture_status;
}

void ScriptedPlatform::run_pending_events(rt::PictureBoxEvents& events) {
  ++passes;
  shown_since_pass_ = false;
  const std::uint64_t rounds = rt::CountingLoop::rounds_run_on_this_thread();
  rounds_before_pass.push_back(rounds - std::exchange(rounds_at_last_pass_, rounds));
  trace.push_back("pump");
  shown_at_pass.push_back(shown.empty() ? -1 : shown.back());
  auto [first, last] = script_.equal_range(passes);
  for (auto it = first; it != last; ++it) it->second(events);
  if (passes >= last_pass_) throw ScriptDone{};
}

std::int32_t ScriptedPlatform::hide_form() {
  trace.push_back("hide");
  return hide_status;
}

}  // namespace scripted
