// The form korvane on the scripted platform.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/korvane.h"
#include "tests/support/scripted_platform.h"

using scripted::after_loop_pass;
using scripted::kLoadingPasses;

// Events as the platform delivers them.
inline void press(rt::PictureBoxEvents& events, char16_t character) {
  std::int16_t code = static_cast<std::int16_t>(character);
  events.on_key_press(code);
}

struct Player {
  scripted::ScriptedPlatform platform;
  korvane form{platform, platform.pictures};

  // Runs start-up and the loop until the end of pump pass `last`.
  void run_until(int last) {
    platform.stop_at_pass(last);
    EXPECT_THROW(form.Form_Activate(), scripted::ScriptDone);
  }

  // From the end of the first loop pass on, the count runs no round, so tests of many
  // passes take no time; the first pass still counts at the start pace.
  void without_delay_after_first_pass() {
    platform.at_pass(after_loop_pass(1), [this](rt::PictureBoxEvents&) { form.k = rt::Variant::single(-1.0f); });
  }

  // Types `keys`, one after another, in the pump pass that ends loop pass `i`.
  void type_at_loop_pass(int i, std::u16string keys) {
    platform.at_pass(after_loop_pass(i), [keys](rt::PictureBoxEvents& e) {
      for (char16_t key : keys) press(e, key);
    });
  }

  // The frame that loop pass `i` showed.
  int shown_by_loop_pass(int i) const { return platform.shown_at_pass.at(after_loop_pass(i) - 1); }

  // The frames that loop passes `first` to `last` showed, in order.
  std::vector<int> shown_by_loop_passes(int first, int last) const {
    std::vector<int> shown;
    for (int i = first; i <= last; ++i) shown.push_back(shown_by_loop_pass(i));
    return shown;
  }
};


inline void move(rt::PictureBoxEvents& events, float x, float y, std::int16_t button = 0,
                 std::int16_t shift = 0) {
  events.on_mouse_move(button, shift, x, y);
}
