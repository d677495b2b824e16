#include "player_window.h"

#include <gtest/gtest.h>
// Xlib's macros (None, Bool, Status) would break the test framework's own headers.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include "window_pid.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>
#include <type_traits>

namespace window_test {

static_assert(std::is_same_v<XWindow, ::Window> && std::is_same_v<XKeysym, ::KeySym>,
              "player_window.h names Xlib's types wrongly");

using namespace std::chrono_literals;

namespace {

// The red, green and blue of pixel (x, y) of a 24-bit image.
std::array<int, 3> rgb_at(const XImage& image, int x, int y) {
  const auto* p = reinterpret_cast<const unsigned char*>(image.data) + y * image.bytes_per_line +
                  x * 4;
  return {p[2], p[1], p[0]};
}

// Whether (x, y) of `image` is the top-left pixel of the player's client area: the corners
// of the top of the box's sunken edge start there.
bool is_client_corner(const XImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x + kClientWidth <= image.width && y + 1 < image.height &&
         rgb_at(image, x, y) == std::array{128, 128, 128} &&
         rgb_at(image, x + 1, y + 1) == std::array{64, 64, 64} &&
         rgb_at(image, x + kClientWidth - 2, y + 1) == std::array{192, 192, 192} &&
         rgb_at(image, x + kClientWidth - 1, y + 1) == std::array{255, 255, 255};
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

// The class of the X window in which weston shows its output.
constexpr std::string_view kCompositorClass = "Weston Compositor";

// A dozen passes or more at the pace of start play, on a slow machine too: on Wayland,
// where nothing shows the test a pass that draws nothing, the time allowed for one, and
// how long a capture waits for the compositor to show every frame drawn.
constexpr std::chrono::milliseconds kQuietTime{250};

// The square around the pointer's hot spot where a compositor may draw it: cursor images
// are at most 48 pixels and their hot spot lies within them.
constexpr int kPointerReach = 48;

}  // namespace

DisplaySystem display_system() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return wayland && *wayland ? DisplaySystem::Wayland : DisplaySystem::X11;
}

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
  if (system_ == DisplaySystem::Wayland) {
    ASSERT_NO_FATAL_FAILURE(find_compositor_window());
    XWindowAttributes output;
    XGetWindowAttributes(display_, window_, &output);
    ASSERT_TRUE(output.x + output.width < screen->width &&
                output.y + output.height < screen->height)
        << "the compositor's output covers the screen's corner";
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    // Weston moves its pointer by how far the X pointer moved, and learns where it is only
    // when the X pointer enters its window: from outside, into the corner of its output
    // that it never places a window over, where the pointer waits on the compositor's
    // background.
    move_pointer_on_screen(output.x + output.width - 1, output.y + output.height - 1);
  }

  decode_stored_frames();  // before the player starts, so that its start-up is timed alone
  if (system_ == DisplaySystem::Wayland) {
    // Its stderr then carries the trace of what it asks of the compositor, its title too.
    player_.emplace(PlayerProcess::Display::Wayland, PlayerProcess::Stderr::Captured,
                    std::vector<std::string>{"WAYLAND_DEBUG=1"});
  } else {
    player_.emplace(PlayerProcess::Display::Inherited, PlayerProcess::Stderr::Inherited);
  }
  ASSERT_GT(player_->pid(), 0) << "cannot start " << KORVANE_PATH;
  if (system_ == DisplaySystem::Wayland) {
    ASSERT_NO_FATAL_FAILURE(find_client_area());
  } else {
    ASSERT_NO_FATAL_FAILURE(find_window());
    ASSERT_NO_FATAL_FAILURE(watch_drawing());
    // There is no window manager to give the window the keyboard: the test does.
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  }
  XSync(display_, False);
  // Loading shows frame 0 and overwrites what input sets, so a test acts only once another
  // frame shows.
  const auto end = Clock::now() + kEffectDeadline;
  do {
    frame_ = wait_for_exact_frame();
  } while (frame_ == 0 && !HasFailure() && Clock::now() < end);
  EXPECT_NE(frame_, 0) << "play did not start";
  // On Wayland the player answers the compositor's frame callbacks in its next pass, just
  // before it draws again, so while play runs the trace seldom shows the last frame drawn
  // as on screen: frame_ stands for one of the frames drawn from fewest_draws_ on.
  unsure_draws_ = draws_ - fewest_draws_;
  draws_ = fewest_draws_;
  forget_draws();
  // A miss is reported without stopping; with no frame to start from there is nothing to test.
  ASSERT_FALSE(HasFailure()) << "the player does not play its frames";
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() -
                                                                        player_->started());
  RecordProperty("ms_to_play", static_cast<int>(ms.count()));
}

void PlayerTest::TearDown() {
  player_.reset();
  if (display_ && elsewhere_) XDestroyWindow(display_, elsewhere_);
  // The compositor may show the window for a moment after its player has gone; the next
  // test must not find it.
  if (system_ == DisplaySystem::Wayland && window_) {
    const auto end = Clock::now() + kEffectDeadline;
    while (shows_client_corner(client_x_, client_y_) && Clock::now() < end) {
      std::this_thread::sleep_for(5ms);
    }
  }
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

void PlayerTest::find_compositor_window() {
  const auto end = Clock::now() + kEffectDeadline;
  while (Clock::now() < end) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !window_; ++i) {
      XClassHint hint{};
      if (XGetClassHint(display_, children[i], &hint) && hint.res_class &&
          hint.res_class == kCompositorClass && viewable(display_, children[i])) {
        window_ = children[i];
      }
      if (hint.res_name) XFree(hint.res_name);
      if (hint.res_class) XFree(hint.res_class);
    }
    if (children) XFree(children);
    if (window_) return;
    std::this_thread::sleep_for(5ms);
  }
  FAIL() << "no compositor's window on the X display: run the Wayland tests under under-weston";
}

void PlayerTest::find_client_area() {
  // The compositor places the window where it likes; the box's sunken edge, drawn from
  // the client area's top-left pixel, shows where that is.
  XWindowAttributes output;
  XGetWindowAttributes(display_, window_, &output);
  const auto end = Clock::now() + kEffectDeadline;
  while (Clock::now() < end) {
    const ImageOwner image(XGetImage(display_, window_, 0, 0, output.width, output.height,
                                     AllPlanes, ZPixmap));
    ASSERT_TRUE(image) << "cannot capture the compositor's output";
    for (int y = 0; y + 1 < output.height; ++y) {
      for (int x = 0; x + kClientWidth <= output.width; ++x) {
        if (is_client_corner(*image, x, y)) {
          client_x_ = x;
          client_y_ = y;
          return;
        }
      }
    }
    ASSERT_TRUE(player_->running())
        << "the player ended before showing its window (status "
        << player_->wait_for_exit(kEffectDeadline).value_or(0) << ", signal "
        << player_->signal() << "):\n" << player_->captured_stderr();
    std::this_thread::sleep_for(5ms);
  }
  FAIL() << "the player's window did not appear on the compositor's output";
}

bool PlayerTest::shows_client_corner(int x, int y) {
  const ImageOwner image(XGetImage(display_, window_, x, y, kClientWidth, 2, AllPlanes, ZPixmap));
  return image && is_client_corner(*image, 0, 0);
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
  ImageOwner image(XGetImage(display_, window_, client_x_ + x, client_y_ + y, width, height,
                             AllPlanes, ZPixmap));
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
  CapturedPixels pixels{reinterpret_cast<const unsigned char*>(image->data),
                        image->bytes_per_line, kept_bits_};
  if (system_ == DisplaySystem::Wayland && pointer_) {
    // Until the compositor repaints, it may still show the pointer where it was before.
    const Point before = previous_pointer_.value_or(*pointer_);
    pixels.hidden_x = std::min(before.x, pointer_->x) - kPointerReach - kEdgeWidth;
    pixels.hidden_y = std::min(before.y, pointer_->y) - kPointerReach - kEdgeWidth;
    pixels.hidden_width = std::abs(before.x - pointer_->x) + 2 * kPointerReach;
    pixels.hidden_height = std::abs(before.y - pointer_->y) + 2 * kPointerReach;
  }
  for (int distance = 0; distance < kFrameCount; ++distance) {
    const int candidate = (near + (distance % 2 ? -1 : 1) * ((distance + 1) / 2) +
                           kFrameCount) % kFrameCount;
    if (shows_frame(pixels, candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<int> PlayerTest::look() {
  if (system_ == DisplaySystem::Wayland) return look_on_wayland();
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
  fewest_draws_ = draws_;  // every one is on screen
  return frame;
}

std::optional<int> PlayerTest::look_on_wayland() {
  // The compositor shows a frame a little after the player draws it; the trace tells
  // which frames drawn are surely on screen. A capture is taken once all of them are, or
  // else (in fast play, or after the last frame before a pause, which no callback may
  // answer) once kQuietTime has passed: the frame it shows is then one of those drawn
  // between.
  const auto patience = Clock::now() + kQuietTime;
  for (;;) {
    read_trace();
    const int drawn = trace_.frames_drawn();
    const int shown = trace_.frames_shown();
    if (shown == drawn || Clock::now() >= patience) {
      const std::optional<int> frame = shown_frame(frame_);
      read_trace();
      if (trace_.frames_drawn() == drawn || Clock::now() >= patience) {
        draws_ = trace_.frames_drawn() - seen_draws_;
        fewest_draws_ = std::max(shown - seen_draws_ - unsure_draws_, 0);
        return frame;
      }
    }
    std::this_thread::sleep_for(1ms);
  }
}

bool PlayerTest::shows_after_draws(std::optional<int> shown,
                                   const std::function<int(int)>& frame_after) const {
  for (int drawn = std::max(fewest_draws_, 1); drawn <= draws_; ++drawn) {
    if (shown == frame_after(drawn)) return true;
  }
  return false;
}

void PlayerTest::forget_draws() {
  if (system_ == DisplaySystem::Wayland) seen_draws_ += draws_;
  draws_ = 0;
  fewest_draws_ = 0;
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
    // The frames drawn since frame_ was seen: draws_, or on Wayland any number from
    // fewest_draws_ on, as many as the compositor shows already.
    std::vector<int> steps;
    bool either_way = false;
    for (int drawn = std::max(fewest_draws_, 1); drawn <= draws_; ++drawn) {
      const int forward = drawn % kFrameCount;
      const int back = (kFrameCount - forward) % kFrameCount;
      // Frames drawn a multiple of half the loop apart look the same either way.
      if (forward == back && moved == forward) either_way = true;
      if (moved == forward) steps.push_back(drawn);
      if (moved == back) steps.push_back(-drawn);
    }
    // Nothing drawn yet, or nothing on screen yet, or more than one way to read it: read on.
    if (draws_ == 0 || (moved == 0 && fewest_draws_ == 0) || either_way || steps.size() > 1) {
      continue;
    }
    const int draws = draws_;
    frame_ = *now;
    if (steps.size() == 1) {
      draws_ = std::abs(steps.front());
      forget_draws();
      return steps.front();
    }
    ADD_FAILURE() << "play moved from frame " << from << " to frame " << *now << " in "
                  << draws << " frames drawn";
    forget_draws();
    return 0;
  }
  ADD_FAILURE() << "the player drew no frame within the deadline (frame " << frame_ << ")";
  return 0;
}

int PlayerTest::frames_moved(std::chrono::milliseconds span) {
  if (system_ == DisplaySystem::Wayland) {
    // The compositor shows only some of the frames of fast play: the player's own trace
    // counts them all.
    read_trace();
    const int before = trace_.frames_drawn();
    std::this_thread::sleep_for(span);
    read_trace();
    return trace_.frames_drawn() - before;
  }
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
  if (system_ == DisplaySystem::Wayland) {
    // Wayland shows the test no sign of a pass that draws nothing, so each pass is given
    // the time of a dozen or more at the pace of start play.
    std::this_thread::sleep_for(count * kQuietTime);
    return;
  }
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
  // The repaints are no frames moved, and the frame that stays is the last one drawn.
  forget_draws();
  unsure_draws_ = 0;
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

std::string PlayerTest::caption() {
  if (system_ == DisplaySystem::Wayland) {
    read_trace();
    return trace_.title();
  }
  char* name = nullptr;
  if (!XFetchName(display_, window_, &name) || !name) return {};
  std::string title = name;
  XFree(name);
  return title;
}

Size PlayerTest::client_size() {
  if (system_ == DisplaySystem::Wayland) {
    read_trace();
    const std::optional<WaylandTrace::Geometry> geometry = trace_.geometry();
    if (!geometry) return {};
    EXPECT_EQ(geometry->x, 0) << "something beside the client area";
    EXPECT_LT(geometry->y, 0) << "no title bar above the client area";
    return {geometry->width, geometry->height + geometry->y};
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window_, &attributes)) return {};
  return {attributes.width, attributes.height};
}

void PlayerTest::read_trace() {
  const std::string text = player_->captured_stderr(trace_read_);
  trace_read_ += text.size();
  trace_.feed(text);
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
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), client_x_ + x,
                        client_y_ + y, &root_x, &root_y, &child);
  move_pointer_on_screen(root_x, root_y);
  previous_pointer_ = pointer_;
  pointer_ = Point{x, y};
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
  if (system_ == DisplaySystem::Wayland) {
    // The window draws its own title bar above the client area, with the close button at
    // its right end.
    constexpr int kButtonWidth = 32;
    read_trace();
    ASSERT_TRUE(trace_.geometry()) << "the window told the compositor no geometry";
    move_pointer(kClientWidth - kButtonWidth / 2, trace_.geometry()->y / 2);
    click();
    return;
  }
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
