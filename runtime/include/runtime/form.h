// A form: one window holding a picture box and hidden image controls.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/controls.h"
#include "runtime/picture_box_events.h"
#include "runtime/platform.h"

namespace rt {

// The base of a program's form. The runtime creates it with the pictures of its image
// controls already decoded, shows it and raises on_activate() once; every other
// handler then runs nested in run_pending_events(), on the same thread.
class Form : public PictureBoxEvents {
 public:
  // `image_pictures[i]` is the picture of the image control numbered i + 1.
  Form(Platform& platform, std::span<const PictureRef> image_pictures);
  virtual ~Form() = default;

  // The activation event, raised once when the window is first shown.
  virtual void on_activate() = 0;

 protected:
  PictureBox& picture_box() { return picture_box_; }
  // The image control numbered `number`, counting from 1 as the controls are named.
  const ImageControl& image(int number) const { return images_.at(number - 1); }

  // The form's Hide method: takes the window off the screen; a negative status on failure.
  std::int32_t hide() { return platform_.hide_form(); }
  // One event-pump pass, with this form's handlers bound to the picture box's events.
  void run_pending_events() { platform_.run_pending_events(*this); }

 private:
  Platform& platform_;
  PictureBox picture_box_;
  std::vector<ImageControl> images_;
};

}  // namespace rt
