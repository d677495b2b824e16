// The mouse: scrubbing by clicks and movement, and the pace set by where the pointer is.
#include "player_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace window_test {
namespace {

using namespace std::chrono_literals;

using Mouse = PlayerTest;

TEST_F(Mouse, ClickScrubsByMovementAndSecondClickResumes) {
  // Reaching the window is a movement in speed mode: play speeds up until the first
  // movement in scrub mode pauses it.
  ASSERT_NO_FATAL_FAILURE(move_pointer(400, 300));
  click();
  move_pointer(400, 320);
  step_to_pause();

  struct Case {
    const char* name;
    int x, y;
    int step;
  };
  // The last place lies further from the first click than a double click may stray, so
  // the second click there stays a click of its own however soon it comes.
  const Case cases[] = {
      {"down", 400, 340, +1}, {"down again", 400, 360, +1}, {"up", 400, 330, -1},
      {"up again", 400, 300, -1}, {"sideways", 460, 300, +1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    move_pointer(c.x, c.y);
    EXPECT_EQ(step_to_pause(), c.step);
  }

  // The second click restores start play, forward, at the scrub pace.
  click();
  for (int i = 0; i < 3; ++i) ASSERT_GT(wait_for_play_step(), 0) << "play did not resume forward";
}

TEST_F(Mouse, ClicksThatBringTheFocusCount) {
  if (display_system() == DisplaySystem::Wayland) {
    // Taking the X focus from weston's window twice while one surface has its keyboard
    // registers weston's saved-focus listener twice, and weston 10 then crashes when the
    // surface goes.
    GTEST_SKIP() << "weston 10 cannot lose its X window's focus twice per window";
  }
  ASSERT_NO_FATAL_FAILURE(move_pointer(400, 300));
  focus_elsewhere();
  click_with_focus(1);
  // Scrub mode: the movement steps one frame and pauses play; speed mode would play on.
  move_pointer(400, 320);
  step_to_pause();
  ASSERT_FALSE(HasFailure()) << "the click did not switch the mouse mode";

  // Further from the first click than a double click may stray, so the two cannot pair.
  move_pointer(400, 360);
  focus_elsewhere();
  click_with_focus(2);
  EXPECT_EQ(player_->wait_for_exit(kEffectDeadline), std::optional<int>(0));
}

TEST_F(Mouse, PointerNearTopLeftPlaysFasterInSpeedMode) {
  constexpr auto kSpan = 1500ms;
  const int start_pace = frames_moved(kSpan);
  ASSERT_GT(start_pace, 0) << "not playing";
  // Near the inside's top-left corner the delay count is close to 0.
  move_pointer(kEdgeWidth + 4, kEdgeWidth + 4);
  const int fast_pace = frames_moved(kSpan);
  EXPECT_GE(fast_pace, 2 * start_pace) << "start pace " << start_pace;
}

}  // namespace
}  // namespace window_test
