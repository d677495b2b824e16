// The player on screens of other depths and sizes than the usual 24 bits: each ctest entry
// runs these on a screen of its own.
#include "player_window.h"
#include "refusal.h"

#include <gtest/gtest.h>
// Xlib's macros (None, Bool, Status) would break the test framework's own headers.
#include <X11/Xlib.h>

#include <cstring>
#include <string>
#include <thread>

namespace window_test {
namespace {

using namespace std::chrono_literals;

class Screens : public PlayerTest {
 protected:
  // Resizes the window, as a window manager would, and waits until the player has drawn
  // it after the resize: its top-left pixel, the box's edge, painted over first, returns.
  void resize_and_wait_for_redraw(unsigned width, unsigned height) {
    // Painted and resized with the server held: where the player draws through a texture
    // (30 bits) each of its presents rewrites the whole window, so one that landed between
    // the paint and the resize would undo the paint, or pass for the redraw, unseen.
    XGrabServer(display_);
    GC gc = XCreateGC(display_, window_, 0, nullptr);
    XSetForeground(display_, gc, WhitePixel(display_, DefaultScreen(display_)));
    XDrawPoint(display_, window_, gc, 0, 0);
    XFreeGC(display_, gc);
    const ImageOwner painted = capture(0, 0, 1, 1);
    XResizeWindow(display_, window_, width, height);
    XUngrabServer(display_);
    XSync(display_, False);
    ASSERT_TRUE(painted);
    const auto end = Clock::now() + kEffectDeadline;
    while (Clock::now() < end) {
      ASSERT_TRUE(player_->running()) << "the player ended";
      const ImageOwner now = capture(0, 0, 1, 1);
      ASSERT_TRUE(now);
      if (std::memcmp(now->data, painted->data, 3) != 0) return;
      std::this_thread::sleep_for(1ms);
    }
    FAIL() << "the player did not redraw its window at " << width << " x " << height;
  }
};

TEST_F(Screens, FramesPlayExactly) {
  // SetUp saw the first frame shown exactly; the ones after it must be too.
  for (int i = 0; i < 3; ++i) {
    ASSERT_GT(wait_for_play_step(), 0);
  }
}

TEST_F(Screens, SqueezedWindowPlaysOnAndShowsTheFrameExactlyOnceRestored) {
  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(display_, window_, &attributes));
  const unsigned width = attributes.width, height = attributes.height;
  struct Case {
    const char* name;
    unsigned width, height;
  };
  const Case cases[] = {
      {"squeezed to 1 x 1", 1, 1},
      {"squeezed to 1 pixel wide", 1, height},
      {"squeezed to 1 pixel high", width, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(resize_and_wait_for_redraw(c.width, c.height));
    // Play goes on meanwhile, each pass drawing its frame clipped to the window: a dozen
    // passes or more at the start pace, fewer on a slow machine.
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(player_->running()) << "the player ended while squeezed";
    ASSERT_NO_FATAL_FAILURE(resize_and_wait_for_redraw(width, height));
    frame_ = wait_for_exact_frame();
    draws_ = 0;
    wait_for_play_step();
  }
}

// Only the window is looked at: on a screen smaller than the window the frames cannot be
// captured whole.
class Placement : public PlayerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(open_display());
    player_.emplace(PlayerProcess::Display::Inherited, PlayerProcess::Stderr::Inherited);
    ASSERT_GT(player_->pid(), 0) << "cannot start " << KORVANE_PATH;
    ASSERT_NO_FATAL_FAILURE(find_window());
  }
};

TEST_F(Placement, TopLeftCornerOnTheScreenAndAllOfTheWindowWhereItFits) {
  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(display_, window_, &attributes));
  int x = 0, y = 0;
  ::Window child = 0;
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  const Screen* screen = DefaultScreenOfDisplay(display_);
  EXPECT_GE(x, 0);
  EXPECT_GE(y, 0);
  if (attributes.width <= screen->width) {
    EXPECT_LE(x + attributes.width, screen->width);
  }
  if (attributes.height <= screen->height) {
    EXPECT_LE(y + attributes.height, screen->height);
  }
}

TEST(ShallowScreen, RefusesWithOneLineNamingTheDepth) {
  PlayerProcess player(PlayerProcess::Display::Inherited, PlayerProcess::Stderr::Captured);
  const std::string report = expect_refusal(player, "korvane: cannot draw in the window: ");
  EXPECT_NE(report.find("colour depth"), std::string::npos) << report;
}

}  // namespace
}  // namespace window_test
