// The events of a picture box that a form can bind handlers to.
#pragma once

#include <cstdint>

namespace rt {

// Receives the picture box's input events. The event pump calls these on the GUI
// thread, one at a time, nested inside run_pending_events(); arguments are passed by
// reference as the handlers take them, and nothing the handlers write back is read.
class PictureBoxEvents {
 public:
  virtual void on_click() = 0;
  virtual void on_double_click() = 0;
  // `key_ascii`: the character code of the typed character (27 for Escape).
  virtual void on_key_press(std::int16_t& key_ascii) = 0;
  // `button` and `shift` are bit masks (1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl,
  // 4 Alt); `x` and `y` are in the box's user scale, neither rounded nor clamped.
  virtual void on_mouse_move(std::int16_t& button, std::int16_t& shift, float& x, float& y) = 0;

 protected:
  ~PictureBoxEvents() = default;
};

}  // namespace rt
