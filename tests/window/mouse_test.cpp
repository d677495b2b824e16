// The mouse: scrubbing by clicks and movement, and the pace set by where the pointer is.
#include "player_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace window_test {
namespace {

using namespace std::chrono_literals;

// Longer than SDL's double-click time, so that two clicks stay two clicks.
constexpr auto kPastDoubleClickTime = 700ms;

using Mouse = PlayerTest;

TEST_F(Mouse, ClickScrubsByMovementAndSecondClickResumes) {
  // Reaching the window is a movement in speed mode: play speeds up to several frames
  // a capture, too fast to read single steps, until the first movement in scrub mode
  // pauses it.
  ASSERT_NO_FATAL_FAILURE(move_pointer(400, 300));
  const auto first_click = Clock::now();
  click();
  move_pointer(400, 320);
  wait_until_still();

  struct Case {
    const char* name;
    int x, y;
    int step;
  };
  const Case cases[] = {
      {"down", 400, 340, +1}, {"down again", 400, 360, +1}, {"up", 400, 330, -1},
      {"up again", 400, 300, -1}, {"sideways", 430, 300, +1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    move_pointer(c.x, c.y);
    EXPECT_EQ(wait_for_step(), c.step);
    expect_still();
  }

  // The second click restores start play, at the scrub pace: fast, so only that the
  // frames move again is read.
  std::this_thread::sleep_until(first_click + kPastDoubleClickTime);
  click();
  for (int i = 0; i < 3; ++i) ASSERT_NE(wait_for_step(), 0) << "play did not resume";
}

TEST_F(Mouse, ClicksThatBringTheFocusCount) {
  ASSERT_NO_FATAL_FAILURE(move_pointer(400, 300));
  focus_elsewhere();
  click_with_focus(1);
  // Scrub mode: the movement steps one frame and pauses play; speed mode would play on.
  move_pointer(400, 320);
  wait_until_still();
  ASSERT_FALSE(HasFailure()) << "the click did not switch the mouse mode";

  // Further from the first click than a double click may stray, so the two cannot pair.
  move_pointer(400, 360);
  focus_elsewhere();
  click_with_focus(2);
  EXPECT_EQ(player_->wait_for_exit(kEffectDeadline), std::optional<int>(0));
}

TEST_F(Mouse, PointerNearTopLeftPlaysFasterInSpeedMode) {
  constexpr auto kWindow = 1500ms;
  const int start_pace = count_changes(kWindow);
  ASSERT_GT(start_pace, 0) << "not playing";
  // Near the inside's top-left corner the delay count is close to 0.
  move_pointer(kEdgeWidth + 4, kEdgeWidth + 4);
  const int fast_pace = count_changes(kWindow);
  EXPECT_GE(fast_pace, 2 * start_pace) << "start pace " << start_pace;
}

}  // namespace
}  // namespace window_test
