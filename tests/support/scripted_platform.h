// A platform without a display: it records what the form shows and plays input from a
// script at given event-pump passes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/picture.h"
#include "runtime/platform.h"

namespace scripted {

// Stands for a decoded frame; it knows only which frame it is.
class FramePicture : public rt::Picture {
 public:
  explicit FramePicture(int frame) : frame_(frame) {}
  int frame() const { return frame_; }

 private:
  int frame_;
};

// Thrown from the pump pass after the script's last pass, to leave the endless loop.
struct ScriptDone {};

// Thrown when the form shows a second frame with no pump pass since the first: a loop
// that never pumps would never reach the end of the script, and run until killed.
struct MissedPumpPass : std::logic_error {
  using std::logic_error::logic_error;
};

// The loading sequence runs 23 pump passes; loop pass i ends with pump pass 23 + i.
inline constexpr int kLoadingPasses = 23;
constexpr int after_loop_pass(int i) { return kLoadingPasses + i; }

class ScriptedPlatform : public rt::Platform {
 public:
  ScriptedPlatform();

  // Runs `action` inside pump pass `pass` (counting from 1), where the form's handlers
  // run; it gets the events as the form bound them. Several actions run in given order.
  using Action = std::function<void(rt::PictureBoxEvents&)>;
  void at_pass(int pass, Action action) { script_.emplace(pass, std::move(action)); }
  // Ends the run with ScriptDone at the end of pump pass `pass`.
  void stop_at_pass(int pass) { last_pass_ = pass; }

  std::int32_t set_picture(const rt::PictureRef& picture) override;
  void run_pending_events(rt::PictureBoxEvents& events) override;
  std::int32_t hide_form() override;

  // The pictures of Image1 … Image24: frame i is FramePicture(i).
  std::vector<rt::PictureRef> pictures;
  // Statuses the calls report; a negative one is a failure.
  std::int32_t set_picture_status = 0;
  std::int32_t hide_status = 0;

  // What happened, in order: "show N" for each picture set, "pump" for each pump pass,
  // "hide" for the form method.
  std::vector<std::string> trace;
  // The frames shown, in order, and the frame shown when each pump pass began.
  std::vector<int> shown;
  std::vector<int> shown_at_pass;
  // The rounds that the count ran since the pump pass before, at the start of each one.
  std::vector<std::uint64_t> rounds_before_pass;
  int passes = 0;

 private:
  std::multimap<int, Action> script_;
  int last_pass_ = 1 << 30;
  bool shown_since_pass_ = false;
  std::uint64_t rounds_at_last_pass_ = 0;
};

}  // namespace scripted
