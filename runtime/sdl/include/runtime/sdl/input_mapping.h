// How window input becomes the picture box's event arguments: pure arithmetic with no
// window system in it, so it can be checked without a display.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/form_definition.h"

namespace rt::sdl {

// The key codes of a typed text, in order: one per UTF-16 code unit. A character above
// U+FFFF gives its two surrogates, and a unit above 0x7FFF keeps its 16 bits (so reads
// negative), so no character outside ASCII can ever equal an ASCII code.
class KeyCodes {
 public:
  static constexpr std::size_t kCapacity = 64;  // at least one slot per byte of input

  const std::int16_t* begin() const { return codes_.data(); }
  const std::int16_t* end() const { return codes_.data() + count_; }
  std::size_t size() const { return count_; }

 private:
  friend KeyCodes key_codes_of_text(std::string_view utf8);
  std::array<std::int16_t, kCapacity> codes_{};
  std::size_t count_ = 0;
};

// Decodes `utf8` (at most KeyCodes::kCapacity bytes are read); a byte that does not
// belong to a well-formed sequence gives U+FFFD. Allocates nothing.
KeyCodes key_codes_of_text(std::string_view utf8);

// One axis of the box's user scale: the edge's width in pixels, the inside's extent in
// pixels, and the scale's extent across that inside.
struct ScaleAxis {
  int edge;
  int inside_pixels;
  float extent;
};

// The picture box's sunken edge, in pixels on each side of its inside.
inline constexpr int kEdgeWidth = 2;

// The box's user scale, across and down its inside, as the window lays the box out from
// the form's definition: at the client area's top-left corner, inside its edge.
struct UserScale {
  ScaleAxis across;
  ScaleAxis down;
};
UserScale user_scale_of(const FormDefinition& definition);

// The user-scale coordinate of window pixel `pixel` on `axis`: computed in double and
// rounded once to float; neither snapped to whole units nor clamped to the inside.
float to_user_scale(int pixel, const ScaleAxis& axis);

// The held-button mask of a mouse event from the window system's button bits, where
// bit (b - 1) is set while button b is down (1 left, 2 middle, 3 right): left 1,
// right 2, middle 4.
std::int16_t button_mask(std::uint32_t held_button_bits);

// The modifier mask of a mouse event: Shift 1, Ctrl 2, Alt 4.
struct HeldModifiers {
  bool shift;
  bool ctrl;
  bool alt;
};
std::int16_t shift_mask(const HeldModifiers& held);

// What a press or a release of the left button raises on the picture box.
enum class ButtonEffect { None, Click, DoubleClick };

// Tells clicks and double clicks on the box from the left button's presses and releases.
// A click is a press over the box and its release over the box; the second press of a
// double click raises the double click at once, and neither it nor its release is a click.
class ClickTracker {
 public:
  // `clicks`: the window system's count of quick presses at one spot (1 for a lone press,
  // 2 for the second of a double click); `over_box`: whether the pointer is on the part of
  // the box that the window shows.
  ButtonEffect press(int clicks, bool over_box);
  ButtonEffect release(int clicks, bool over_box);

 private:
  bool pressed_on_box_ = false;  // a click's press, waiting for its release
};

}  // namespace rt::sdl
