// A player started on the test's display, with its window found and playing, and what a test
// does with it: captures the picture box, reads which frame it shows, types keys, moves and
// clicks the pointer.
//
// Xlib's header stays out of this one: its macros (None, Bool, Status) break the test
// framework's own headers, so only the files that talk to X themselves include it, after
// those. Its types are named here the way Xlib itself declares them.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player_process.h"
#include "stored_frames.h"

struct _XDisplay;  // Xlib's Display
struct _XImage;    // Xlib's XImage

namespace window_test {

using XDisplay = ::_XDisplay;
using XWindow = unsigned long;  // Xlib's Window
using XKeysym = unsigned long;  // Xlib's KeySym

// The frame of the picture box: two pixels on each side.
inline constexpr int kEdgeWidth = 2;

// How long the picture must stay unchanged to count as paused: a dozen passes or more.
inline constexpr std::chrono::milliseconds kQuietTime{500};
// A changed capture may have missed a pass or two on a busy machine.
inline constexpr int kMostStepsBetweenCaptures = 3;

// Gives a capture back to Xlib, which allocated it.
struct ImageDeleter {
  void operator()(::_XImage* image) const;
};
using ImageOwner = std::unique_ptr<::_XImage, ImageDeleter>;

// Starts the player before each test and ends it after; a test sees the window found, given
// the keyboard, and showing one of the stored frames, whose number is in frame_.
class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The pixels of the window's client area from (x, y), in the layout of a 24-bit screen
  // whatever the screen's depth; null when X gives none.
  ImageOwner capture(int x, int y, int width, int height);

  // The frame that the box shows now, or nullopt when it shows none of them exactly.
  // Frames near `near` are tried first.
  std::optional<int> shown_frame(int near);

  // Waits until the box shows one of the frames exactly, and returns which.
  int wait_for_exact_frame();

  // Waits until the box shows a frame other than `frame_`, and returns the step to it.
  int wait_for_step();

  // Watches until the frame has stayed put for kQuietTime; returns the steps seen before.
  std::vector<int> wait_until_still();

  void expect_still();

  // Counts the frame changes seen over `window` of wall-clock time.
  int count_changes(std::chrono::milliseconds window);

  // Types the character or key `keysym` as a person would, holding Shift when the key
  // that carries it needs it.
  void type(XKeysym keysym);

  // The key's name as X spells it ("asterisk", "Escape"), for messages.
  static std::string key_name(XKeysym keysym);

  // Moves the pointer to pixel (x, y) of the window's client area.
  void move_pointer(int x, int y);

  // Presses and releases the left button where the pointer is.
  void click();

  // Gives the keyboard focus to another window, as a person does by clicking elsewhere.
  void focus_elsewhere();

  // Gives the window the focus and clicks `clicks` times where the pointer is, all at once:
  // a click-to-focus desktop hands the focus over together with the click that asks for it.
  void click_with_focus(int clicks);

  // Asks the window to close, as a window manager does when a person clicks its close button.
  void request_close();

  // Connects display_ to the test's X display.
  void open_display();

  // Waits until the player's window is on the screen, and keeps it in window_.
  void find_window();

  XDisplay* display_ = nullptr;
  XWindow window_ = 0;
  XWindow elsewhere_ = 0;  // the other window that focus_elsewhere() focuses
  std::optional<PlayerProcess> player_;
  int frame_ = 0;  // the frame last seen in the box

 private:
  void move_pointer_on_screen(int x, int y);
  ImageOwner in_24_bit_layout(const ::_XImage& image);

  KeptBits kept_bits_ = kEveryBit;  // what the screen shows of the last capture's bytes
};

}  // namespace window_test
