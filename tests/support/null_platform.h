// A platform that shows nothing, for measuring the form on.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/picture.h"
#include "runtime/platform.h"

namespace scripted {

// Holds the picture last set and counts event-pump passes; in each pass it runs the
// caller's hook, `hook(pass, events)`, inside the pass where the form's handlers run: with
// the pass's number (counting from 1) and the events as the form bound them. The hook may
// give the form input, or end the run by throwing. Nothing the platform does allocates,
// and the hook is called directly, so what is measured on it is the form's own work.
template <class PassHook>
class NullPlatform final : public rt::Platform {
 public:
  explicit NullPlatform(PassHook hook) : hook_(std::move(hook)) {}

  std::int32_t set_picture(const rt::PictureRef& picture) override {
    shown_ = picture;
    return 0;
  }
  void run_pending_events(rt::PictureBoxEvents& events) override { hook_(++passes_, events); }
  std::int32_t hide_form() override { return 0; }

 private:
  PassHook hook_;
  int passes_ = 0;
  rt::PictureRef shown_;  // keeps the shown picture alive, as a real picture box does
};

// `count` pictures that stand for frames 0 … count − 1, in order.
std::vector<rt::PictureRef> frame_pictures(int count);

}  // namespace scripted
