// The command keys: stepping, pausing and playing from the keyboard.
#include "player_window.h"

#include <gtest/gtest.h>
// Only the names of the keys: none of Xlib's macros come with them.
#include <X11/keysym.h>

#include <optional>

namespace window_test {
namespace {

using Keys = PlayerTest;

TEST_F(Keys, CommandKeysStepPauseAndPlay) {
  // From start play, space steps one frame on and pauses.
  ASSERT_NO_FATAL_FAILURE(type(XK_space));
  step_to_pause();

  struct Case {
    XKeysym key;
    int first_step;  // the pass that takes the key
    int then_step;   // each later pass: 0 stays paused
  };
  const Case cases[] = {
      {XK_asterisk, +1, 0}, {XK_period, +1, 0}, {XK_space, +1, 0}, {XK_slash, -1, 0},
      {XK_a, 0, 0},         {XK_5, 0, 0},       {XK_plus, +2, +1}, {XK_comma, +2, +1},
      {XK_minus, -2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(key_name(c.key));
    ASSERT_NO_FATAL_FAILURE(type(c.key));
    if (c.then_step == 0) {
      EXPECT_EQ(step_to_pause(), c.first_step);
      continue;
    }
    // Paused before the key, the player draws only the frames the key sets going: the
    // first one first_step on, each later one then_step further.
    const int from = frame_;
    const auto end = Clock::now() + kEffectDeadline;
    std::optional<int> now;
    while (draws_ < 2 && Clock::now() < end) now = look();
    const auto frame_after = [&](int drawn) {
      const int moved = c.first_step + (drawn - 1) * c.then_step;
      return ((from + moved) % kFrameCount + kFrameCount) % kFrameCount;
    };
    EXPECT_TRUE(shows_after_draws(now, frame_after))
        << "frame " << now.value_or(-1) << " after " << draws_ << " frames drawn from frame "
        << from;
    // Space during play pauses.
    ASSERT_NO_FATAL_FAILURE(type(XK_space));
    step_to_pause();
  }
}

}  // namespace
}  // namespace window_test
