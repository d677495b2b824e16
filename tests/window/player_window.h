// A player started on the test's display, with its window found and playing, and what a test
// does with it: captures the picture box, reads which frame it shows, types keys, moves and
// clicks the pointer.
//
// The same tests run on X11 and on Wayland. On Wayland (a run under under-weston) the X
// display shows the compositor's output in a window of its own: the tests find the
// player's window inside it and drive the compositor's seat through XTest there.
//
// Xlib's header stays out of this one: its macros (None, Bool, Status) break the test
// framework's own headers, so only the files that talk to X themselves include it, after
// those. Its types are named here the way Xlib itself declares them.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player_process.h"
#include "stored_frames.h"
#include "wayland_trace.h"

struct _XDisplay;  // Xlib's Display
struct _XImage;    // Xlib's XImage

namespace window_test {

using XDisplay = ::_XDisplay;
using XWindow = unsigned long;  // Xlib's Window
using XKeysym = unsigned long;  // Xlib's KeySym

// The window's client area, and the frame of the picture box: two pixels on each side.
inline constexpr int kClientWidth = 802;
inline constexpr int kClientHeight = 702;
inline constexpr int kEdgeWidth = 2;

// The display system under test: Wayland when the run names a Wayland display, else X11.
enum class DisplaySystem { X11, Wayland };
DisplaySystem display_system();

struct Size {
  int width, height;
  friend bool operator==(const Size&, const Size&) = default;
};

// Gives a capture back to Xlib, which allocated it.
struct ImageDeleter {
  void operator()(::_XImage* image) const;
};
using ImageOwner = std::unique_ptr<::_XImage, ImageDeleter>;

// Starts the player before each test and ends it after; a test sees the window found, given
// the keyboard, and playing: a frame after frame 0, which is all that loading shows, is in
// frame_.
class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The pixels of the window's client area from (x, y), in the layout of a 24-bit screen
  // whatever the screen's depth; null when X gives none.
  ImageOwner capture(int x, int y, int width, int height);

  // The window's title as the display system has it.
  std::string caption();

  // The size of the window's client area, below its title bar.
  Size client_size();

  // The frame that the box shows now, or nullopt when it shows none of them exactly.
  // Frames near `near` are tried first.
  std::optional<int> shown_frame(int near);

  // Looks at the box: the frame it shows now, or nullopt when it shows none exactly; and
  // adds the frames that the player drew since the last look to draws_.
  std::optional<int> look();

  // Waits until the box shows one of the frames exactly, and returns which.
  int wait_for_exact_frame();

  // Whether `shown` is frame_after(n) for the count n of frames drawn that the box shows:
  // draws_, or on Wayland, where the compositor may not show the last few of them yet,
  // any count from those surely on screen.
  bool shows_after_draws(std::optional<int> shown,
                         const std::function<int(int)>& frame_after) const;

  // Reads play: waits until the player has drawn a frame since frame_ was seen, and returns
  // the frames moved, +1 or -1 for each frame drawn. Play moves one frame a pass, so the
  // frame shown must lie that many frames on either way; a frame anywhere else fails.
  int wait_for_play_step();

  // Frames moved by play over `span` of wall-clock time, the sum of wait_for_play_step().
  int frames_moved(std::chrono::milliseconds span);

  // Waits until the player has run `count` pump passes since this call began: each pass
  // is seen as the repaint of a strip of the box's edge that the test uncovers, which the
  // player draws again only when a pass has read that it was uncovered.
  void run_passes(int count);

  // Waits until what the test sent before has taken effect and play stands still: the
  // frame must stay put over a further pass. Returns the step from frame_ to the frame
  // that stays, and makes that frame_.
  int step_to_pause();

  // Types the character or key `keysym` as a person would, holding Shift when the key
  // that carries it needs it.
  void type(XKeysym keysym);

  // The key's name as X spells it ("asterisk", "Escape"), for messages.
  static std::string key_name(XKeysym keysym);

  // Moves the pointer to pixel (x, y) of the window's client area.
  void move_pointer(int x, int y);

  // Presses and releases the left button where the pointer is, `times` times in a row.
  void click(int times = 1);

  // Gives the keyboard focus to another window, as a person does by clicking elsewhere.
  void focus_elsewhere();

  // Gives the window the focus and clicks `times` times where the pointer is, all at once:
  // a click-to-focus desktop hands the focus over together with the click that asks for it.
  void click_with_focus(int times);

  // Asks the window to close as a person does with its close button: on X11, where no
  // window manager draws one, the request that a window manager would send.
  void request_close();

  // Connects display_ to the test's X display.
  void open_display();

  // Waits until the player's window is on the screen, and keeps it in window_.
  void find_window();

  XDisplay* display_ = nullptr;
  XWindow window_ = 0;  // the player's window; on Wayland, the compositor's
  XWindow elsewhere_ = 0;  // the other window that focus_elsewhere() focuses
  std::optional<PlayerProcess> player_;
  int frame_ = 0;  // the frame last seen in the box
  int draws_ = 0;  // the frames drawn since frame_ was seen

 private:
  void watch_drawing();
  // The pixels of the strip that run_passes() uncovers, as the player last drew it.
  std::vector<unsigned char> probe_strip();
  void move_pointer_on_screen(int x, int y);
  ImageOwner in_24_bit_layout(const ::_XImage& image);

  unsigned long damage_ = 0;     // the report of what the player draws in its window
  int damage_event_ = 0;         // the event type of a damage report
  int draws_after_capture_ = 0;  // reported with the last capture, but drawn after it

  KeptBits kept_bits_ = kEveryBit;  // what the screen shows of the last capture's bytes
  void find_compositor_window();
  void find_client_area();
  std::optional<int> look_on_wayland();
  // Takes frame_ as showing every frame counted in draws_, and starts the count again.
  void forget_draws();
  // Reads what the player has added to its Wayland trace.
  void read_trace();
  bool shows_client_corner(int x, int y);  // at (x, y) of window_

  const DisplaySystem system_ = display_system();
  // Where the client area's top-left pixel lies in window_: (0, 0) on X11.
  int client_x_ = 0, client_y_ = 0;
  // Where the pointer is and was before its last move, in client-area pixels: on Wayland
  // the compositor draws it into the picture that the tests capture.
  struct Point {
    int x, y;
  };
  std::optional<Point> pointer_, previous_pointer_;
  // On Wayland, the player's trace: what it drew, and what the compositor shows.
  WaylandTrace trace_;
  std::size_t trace_read_ = 0;     // bytes of it read
  int seen_draws_ = 0;             // frames drawn up to the one in frame_
  int fewest_draws_ = 0;           // of draws_, those surely on screen
  // How many frames drawn after seen_draws_ frame_ may stand for: a frame seen while play
  // runs may be one that the trace does not yet show as answered for. 0 on X11.
  int unsure_draws_ = 0;
};

}  // namespace window_test
