#include "player_window.h"

#include <gtest/gtest.h>
// Xlib's macros (None, Bool, Status) would break the test framework's own headers.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <bit>
#include <cstdlib>
#include <thread>
#include <utility>
#include <type_traits>

namespace window_test {

static_assert(std::is_same_v<XWindow, ::Window> && std::is_same_v<XKeysym, ::KeySym>,
              "player_window.h names Xlib's types wrongly");

using namespace std::chrono_literals;

namespace {

long window_pid(::Display* display, ::Window window, Atom pid_atom) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &left, &data) == Success &&
      data && items == 1) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

int ignore_error(::Display*, XErrorEvent*) { return 0; }

// The strip of the box's right edge that run_passes() covers and uncovers: clear of every
// place where a test puts the pointer, which would otherwise leave and enter the window.
constexpr int kProbeTop = 600;
constexpr int kProbeHeight = 20;

bool viewable(::Display* display, ::Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) &&
         attributes.map_state == IsViewable;
}

}  // namespace

void ImageDeleter::operator()(XImage* image) const { XDestroyImage(image); }

void PlayerTest::open_display() {
  // Right after the previous test's player was killed the server may still turn a
  // connection away; it takes the next one.
  const auto end = Clock::now() + kEffectDeadline;
  while (!(display_ = XOpenDisplay(nullptr)) && Clock::now() < end) {
    std::this_thread::sleep_for(20ms);
  }
  ASSERT_NE(display_, nullptr) << "no X display: run the window tests under xvfb-run";
}

void PlayerTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(open_display());
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  ASSERT_TRUE(XTestQueryExtension(display_, &event_base, &error_base, &major, &minor));
  // The pointer starts away from where the window will appear: a movement over it in
  // speed mode would change the pace before the test means to.
  const Screen* screen = DefaultScreenOfDisplay(display_);
  move_pointer_on_screen(screen->width - 1, screen->height - 1);

  decode_stored_frames();  // before the player starts, so that its start-up is timed alone
  player_.emplace(PlayerProcess::Display::Inherited, PlayerProcess::Stderr::Inherited);
  ASSERT_GT(player_->pid(), 0) << "cannot start " << KORVANE_PATH;
  ASSERT_NO_FATAL_FAILURE(find_window());
  ASSERT_NO_FATAL_FAILURE(watch_drawing());
  // There is no window manager to give the window the keyboard: the test does.
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  XSync(display_, False);
  // Loading shows frame 0 and overwrites what input sets, so a test acts only once another
  // frame shows.
  do {
    frame_ = wait_for_exact_frame();
  } while (frame_ == 0 && !HasFailure());
  draws_ = 0;
  // A miss is reported without stopping; with no frame to start from there is nothing to test.
  ASSERT_FALSE(HasFailure()) << "the player does not play its frames";
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() -
                                                                        player_->started());
  RecordProperty("ms_to_play", static_cast<int>(ms.count()));
}

void PlayerTest::TearDown() {
  player_.reset();
  if (display_ && elsewhere_) XDestroyWindow(display_, elsewhere_);
  if (display_) XCloseDisplay(display_);
}

void PlayerTest::find_window() {
  const Atom pid_atom = XInternAtom(display_, "_NET_WM_PID", False);
  const auto end = Clock::now() + kEffectDeadline;
  while (Clock::now() < end) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    // A window may go while it is looked at (SDL makes the player's hidden window anew
    // for OpenGL): it is no longer a candidate then, not an error that ends the test.
    const XErrorHandler previous = XSetErrorHandler(ignore_error);
    for (unsigned i = 0; i < count && !window_; ++i) {
      if (window_pid(display_, children[i], pid_atom) == player_->pid() &&
          viewable(display_, children[i])) {
        window_ = children[i];
      }
    }
    XSync(display_, False);
    XSetErrorHandler(previous);
    if (children) XFree(children);
    if (window_) return;
    ASSERT_TRUE(player_->running()) << "the player ended before showing its window";
    std::this_thread::sleep_for(5ms);
  }
  FAIL() << "the player's window did not appear";
}

void PlayerTest::watch_drawing() {
  int error_base = 0;
  ASSERT_TRUE(XDamageQueryExtension(display_, &damage_event_, &error_base));
  damage_event_ += XDamageNotify;
  // A report for each drawing operation: the box draws a frame in one.
  damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
  XSync(display_, False);
}

ImageOwner PlayerTest::capture(int x, int y, int width, int height) {
  ImageOwner image(XGetImage(display_, window_, x, y, width, height, AllPlanes, ZPixmap));
  kept_bits_ = kEveryBit;
  if (!image || (image->bits_per_pixel == 32 && image->red_mask == 0xFF0000u &&
                 image->green_mask == 0x00FF00u && image->blue_mask == 0x0000FFu &&
                 image->byte_order == LSBFirst)) {
    return image;
  }
  return in_24_bit_layout(*image);
}

// A capture from a screen of another depth (16 or 30 bits) rewritten in the 24-bit layout:
// each colour keeps its top 8 bits, or all of its 5 or 6 above zeros.
ImageOwner PlayerTest::in_24_bit_layout(const XImage& image) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window_, &attributes)) return nullptr;
  // Read through the masks, a pixel is its colour only on a TrueColor visual; a DirectColor
  // one sends it through the window's colour map.
  EXPECT_EQ(attributes.visual->c_class, TrueColor) << "the window's colours go through a map";
  const int bytes_per_line = 4 * image.width;
  char* data = static_cast<char*>(std::calloc(bytes_per_line, image.height));
  ImageOwner converted(XCreateImage(display_, attributes.visual, 24, ZPixmap, 0, data,
                                    image.width, image.height, 32, bytes_per_line));
  if (!converted) {
    std::free(data);
    return nullptr;
  }
  converted->red_mask = 0xFF0000u;
  converted->green_mask = 0x00FF00u;
  converted->blue_mask = 0x0000FFu;
  converted->byte_order = LSBFirst;
  const unsigned long masks[3] = {image.blue_mask, image.green_mask, image.red_mask};
  for (int c = 0; c < 3; ++c) {
    const int bits = std::popcount(masks[c]);
    kept_bits_[c] = bits >= 8 ? 0xFF : static_cast<unsigned char>(0xFF << (8 - bits));
  }
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<unsigned char*>(data) + y * bytes_per_line;
    for (int x = 0; x < image.width; ++x) {
      const unsigned long pixel = XGetPixel(const_cast<XImage*>(&image), x, y);
      for (int c = 0; c < 3; ++c) {
        const int bits = std::popcount(masks[c]);
        const unsigned long level = (pixel & masks[c]) >> std::countr_zero(masks[c]);
        row[4 * x + c] = static_cast<unsigned char>(bits >= 8 ? level >> (bits - 8)
                                                              : level << (8 - bits));
      }
    }
  }
  return converted;
}

std::optional<int> PlayerTest::shown_frame(int near) {
  const ImageOwner image = capture(kEdgeWidth, kEdgeWidth, kShownWidth, kShownHeight);
  if (!image) return std::nullopt;
  const CapturedPixels pixels{reinterpret_cast<const unsigned char*>(image->data),
                              image->bytes_per_line, kept_bits_};
  for (int distance = 0; distance < kFrameCount; ++distance) {
    const int candidate = (near + (distance % 2 ? -1 : 1) * ((distance + 1) / 2) +
                           kFrameCount) % kFrameCount;
    if (shows_frame(pixels, candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<int> PlayerTest::look() {
  // A report carries the number of the test's last request that the server had handled
  // when it was made: those below the capture's own number were drawn before it.
  const unsigned long capture_request = NextRequest(display_);
  const std::optional<int> frame = shown_frame(frame_);
  draws_ += std::exchange(draws_after_capture_, 0);
  XEvent event;
  while (XCheckTypedEvent(display_, damage_event_, &event)) {
    // An operation clipped into several rectangles reports each; the last says no more.
    if (reinterpret_cast<const XDamageNotifyEvent&>(event).more) continue;
    ++(event.xany.serial < capture_request ? draws_ : draws_after_capture_);
  }
  return frame;
}

int PlayerTest::wait_for_exact_frame() {
  const auto end = Clock::now() + kEffectDeadline;
  while (Clock::now() < end) {
    if (const std::optional<int> frame = look()) return *frame;
    std::this_thread::sleep_for(1ms);
  }
  ADD_FAILURE() << "the picture box never showed one of the stored frames exactly";
  return 0;
}

int PlayerTest::wait_for_play_step() {
  const auto end = Clock::now() + kEffectDeadline;
  while (Clock::now() < end) {
    const int from = frame_;
    const std::optional<int> now = look();
    if (!now) {
      ADD_FAILURE() << "the picture box showed none of the stored frames exactly";
      return 0;
    }
    const int moved = (*now - from + kFrameCount) % kFrameCount;
    const int forward = draws_ % kFrameCount;
    const int back = (kFrameCount - forward) % kFrameCount;
    // Frames drawn a multiple of half the loop apart look the same either way: read on.
    if (draws_ == 0 || forward == back) continue;
    const int draws = std::exchange(draws_, 0);
    frame_ = *now;
    if (moved == forward) return draws;
    if (moved == back) return -draws;
    ADD_FAILURE() << "play moved from frame " << from << " to frame " << *now << " in "
                  << draws << " frames drawn";
    return 0;
  }
  ADD_FAILURE() << "the player drew no frame within the deadline (frame " << frame_ << ")";
  return 0;
}

int PlayerTest::frames_moved(std::chrono::milliseconds span) {
  int moved = 0;
  const auto end = Clock::now() + span;
  while (Clock::now() < end && !HasFailure()) moved += wait_for_play_step();
  return moved;
}

std::vector<unsigned char> PlayerTest::probe_strip() {
  const ImageOwner image = capture(kClientWidth - kEdgeWidth, kProbeTop, kEdgeWidth, kProbeHeight);
  if (!image) return {};
  const auto* data = reinterpret_cast<const unsigned char*>(image->data);
  return {data, data + image->bytes_per_line * kProbeHeight};
}

void PlayerTest::run_passes(int count) {
  const std::vector<unsigned char> drawn = probe_strip();
  ASSERT_FALSE(drawn.empty());
  int x = 0, y = 0;
  ::Window child = 0;
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), kClientWidth - kEdgeWidth,
                        kProbeTop, &x, &y, &child);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = BlackPixel(display_, DefaultScreen(display_));
  const ::Window cover = XCreateWindow(display_, DefaultRootWindow(display_), x, y, kEdgeWidth,
                                       kProbeHeight, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWOverrideRedirect | CWBackPixel,
                                       &attributes);
  for (int pass = 0; pass < count && !HasFailure(); ++pass) {
    XMapRaised(display_, cover);
    XSync(display_, False);
    ASSERT_NE(probe_strip(), drawn) << "the test's strip did not cover the box's edge";
    XUnmapWindow(display_, cover);
    XSync(display_, False);
    const auto end = Clock::now() + kEffectDeadline;
    while (probe_strip() != drawn && Clock::now() < end) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(probe_strip(), drawn) << "the player did not repaint its uncovered edge";
  }
  XDestroyWindow(display_, cover);
  XSync(display_, False);
}

int PlayerTest::step_to_pause() {
  // The input was read by the first pass at the latest; the loop pass after the one that
  // read it shows its effect, and has drawn by the end of the second.
  run_passes(2);
  const int from = frame_;
  const int paused = wait_for_exact_frame();
  run_passes(1);
  const std::optional<int> still = look();
  EXPECT_EQ(still, std::optional<int>(paused)) << "play did not pause";
  frame_ = paused;
  // The repaints are no frames moved.
  draws_ = 0;
  return step_between(from, paused);
}

void PlayerTest::type(XKeysym keysym) {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  ASSERT_NE(code, 0) << "no key types " << key_name(keysym);
  const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym;
  ASSERT_TRUE(!shifted || XkbKeycodeToKeysym(display_, code, 0, 1) == keysym)
      << key_name(keysym) << " needs more than Shift";
  const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
  if (shifted) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  if (shifted) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
  XSync(display_, False);
}

std::string PlayerTest::key_name(XKeysym keysym) {
  const char* name = XKeysymToString(keysym);
  return name ? name : "an unnamed key";
}

void PlayerTest::move_pointer_on_screen(int x, int y) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  XSync(display_, False);
}

void PlayerTest::move_pointer(int x, int y) {
  int root_x = 0, root_y = 0;
  ::Window child = 0;
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &root_x,
                        &root_y, &child);
  move_pointer_on_screen(root_x, root_y);
}

void PlayerTest::click(int times) {
  // Sent together, so that the player reads them in one pass however busy it is.
  for (int i = 0; i < times; ++i) {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  }
  XSync(display_, False);
}

void PlayerTest::focus_elsewhere() {
  if (!elsewhere_) {
    // A small window in the screen's top-right corner, clear of the player and the pointer.
    const Screen* screen = DefaultScreenOfDisplay(display_);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    elsewhere_ = XCreateWindow(display_, DefaultRootWindow(display_), screen->width - 40, 0, 40,
                               40, 0, CopyFromParent, InputOutput, CopyFromParent,
                               CWOverrideRedirect, &attributes);
    XMapRaised(display_, elsewhere_);
  }
  XSetInputFocus(display_, elsewhere_, RevertToParent, CurrentTime);
  XSync(display_, False);
}

void PlayerTest::click_with_focus(int times) {
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  click(times);
}

void PlayerTest::request_close() {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window_, False, NoEventMask, &event);
  XSync(display_, False);
}

}  // namespace window_test
