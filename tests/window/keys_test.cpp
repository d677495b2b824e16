// The command keys: stepping, pausing and playing from the keyboard.
#include "player_window.h"

#include <gtest/gtest.h>
// Only the names of the keys: none of Xlib's macros come with them.
#include <X11/keysym.h>

#include <cstdlib>

namespace window_test {
namespace {

using Keys = PlayerTest;

TEST_F(Keys, CommandKeysStepPauseAndPlay) {
  // From start play, space steps one frame on and pauses: every step seen is forward.
  ASSERT_NO_FATAL_FAILURE(type(XK_space));
  for (int step : wait_until_still()) ASSERT_EQ(step, 1);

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
    if (c.first_step == 0) {
      expect_still();
      continue;
    }
    const int first = wait_for_step();
    if (c.then_step == 0) {
      EXPECT_EQ(first, c.first_step);
      expect_still();
      continue;
    }
    // A capture that missed a pass sees the next pass's step added.
    EXPECT_TRUE(first == c.first_step || first == c.first_step + c.then_step) << first;
    for (int pass = 0; pass < 3; ++pass) {
      const int step = wait_for_step();
      EXPECT_TRUE(step * c.then_step > 0 && std::abs(step) <= kMostStepsBetweenCaptures)
          << "step " << step << " while playing";
    }
    // Space during play pauses without a step; the steps before it keep the direction.
    ASSERT_NO_FATAL_FAILURE(type(XK_space));
    for (int step : wait_until_still()) EXPECT_GT(step * c.then_step, 0) << step;
  }
}

}  // namespace
}  // namespace window_test
