// What a form needs of the machine it runs on: the window side of the runtime.
#pragma once

#include <cstdint>

#include "runtime/picture.h"
#include "runtime/picture_box_events.h"

namespace rt {

// The platform side of a form: the real one opens an SDL window, the scripted one in the
// tests plays input from a script. Everything runs on the one GUI thread.
class Platform {
 public:
  virtual ~Platform() = default;

  // Gives the picture box `picture` to show; it is on the screen no later than the next
  // run_pending_events(). Returns a negative status when the box cannot take it.
  virtual std::int32_t set_picture(const PictureRef& picture) = 0;

  // One event-pump pass: runs every pending window event once (painting, and input
  // dispatched to `events`, each handler to its end, nested in this call) and returns.
  virtual void run_pending_events(PictureBoxEvents& events) = 0;

  // Takes the form's window off the screen. Returns a negative status on failure.
  virtual std::int32_t hide_form() = 0;
};

}  // namespace rt
