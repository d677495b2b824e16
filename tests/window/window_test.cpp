// The player in a real X window: started as its own process on the display that the test
// runs under, driven with synthetic input, and watched through screenshots of its picture
// box compared with the stored frames.
#include <gtest/gtest.h>
// Xlib's macros (None, Bool, Status) would break the test framework's own headers.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kCaption =
    "       korvane VCR engine            Use: SpaceBar . , + - / * mouse , .      ESC to Quit";
constexpr int kClientWidth = 802;
constexpr int kClientHeight = 702;
constexpr int kEdgeWidth = 2;
// The part of the box's inside that the window shows: a frame less its last 2 columns.
constexpr int kShownWidth = 798;
constexpr int kShownHeight = 700;
constexpr int kFrameCount = 24;
constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 700;

// The box draws each frame exactly as decoded, so a capture must equal it exactly.
constexpr int kChannelTolerance = 0;

// How long to wait for input to show an effect; a pass at the start pace takes 20-40 ms.
constexpr auto kEffectDeadline = 5s;
// How long the picture must stay unchanged to count as paused: a dozen passes or more.
constexpr auto kQuietTime = 500ms;
// A changed capture may have missed a pass or two on a busy machine.
constexpr int kMostStepsBetweenCaptures = 3;
// Longer than SDL's double-click time, so that two clicks stay two clicks.
constexpr auto kPastDoubleClickTime = 700ms;

int forward_distance(int from, int to) { return ((to - from) % kFrameCount + kFrameCount) % kFrameCount; }

// The frame step from `from` to `to`, read as the shorter way round: +1 forward, -1 back.
int step_between(int from, int to) {
  const int forward = forward_distance(from, to);
  return forward <= kFrameCount / 2 ? forward : forward - kFrameCount;
}

// The 24 stored frames, decoded from pictures/ as BGRX rows, the layout of a 24-bit X image.
class StoredFrames {
 public:
  static const StoredFrames& get() {
    static const StoredFrames frames;
    return frames;
  }
  const unsigned char* pixel(int frame, int x, int y) const {
    return &pixels_[frame][(static_cast<std::size_t>(y) * kFrameWidth + x) * 4];
  }

 private:
  StoredFrames() {
    tjhandle decoder = tjInitDecompress();
    for (int i = 0; i < kFrameCount; ++i) {
      char path[512];
      std::snprintf(path, sizeof path, "%s/frame%02d.jpg", KORVANE_PICTURES_DIR, i);
      std::ifstream file(path, std::ios::binary);
      const std::vector<unsigned char> jpeg(std::istreambuf_iterator<char>(file), {});
      pixels_[i].resize(std::size_t{kFrameWidth} * kFrameHeight * 4);
      if (tjDecompress2(decoder, jpeg.data(), jpeg.size(), pixels_[i].data(), kFrameWidth, 0,
                        kFrameHeight, TJPF_BGRX, 0) != 0) {
        ADD_FAILURE() << "cannot decode " << path << ": " << tjGetErrorStr2(decoder);
      }
    }
    tjDestroy(decoder);
  }
  std::array<std::vector<unsigned char>, kFrameCount> pixels_;
};

struct ImageDeleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImageOwner = std::unique_ptr<XImage, ImageDeleter>;

// The red, green and blue of pixel (x, y) of a 24-bit image.
std::array<int, 3> rgb_at(const XImage& image, int x, int y) {
  const auto* p = reinterpret_cast<const unsigned char*>(image.data) + y * image.bytes_per_line +
                  x * 4;
  return {p[2], p[1], p[0]};
}

// Whether `capture` (the shown part of the inside) shows `frame`.
bool shows_frame(const XImage& capture, int frame) {
  const StoredFrames& frames = StoredFrames::get();
  for (int y = 0; y < kShownHeight; ++y) {
    const auto* row = reinterpret_cast<const unsigned char*>(capture.data) +
                      y * capture.bytes_per_line;
    const unsigned char* want = frames.pixel(frame, 0, y);
    for (int x = 0; x < kShownWidth * 4; ++x) {
      if (x % 4 != 3 && std::abs(row[x] - want[x]) > kChannelTolerance) return false;
    }
  }
  return true;
}

// A running player: its process, ended by the test or killed when the test is done.
class PlayerProcess {
 public:
  enum class Display { Inherited, Unset };
  enum class Stderr { Inherited, Captured };

  PlayerProcess(Display display, Stderr stderr_mode, std::vector<std::string> extra_env = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const bool display_var = entry.starts_with("DISPLAY=") ||
                               entry.starts_with("WAYLAND_DISPLAY=");
      if (!(display == Display::Unset && display_var)) env.push_back(entry);
    }
    env.insert(env.end(), extra_env.begin(), extra_env.end());
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipe_ends[2] = {-1, -1};
    if (stderr_mode == Stderr::Captured) {
      if (pipe(pipe_ends) != 0) std::abort();
      posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
      posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    }
    char* argv[] = {const_cast<char*>(KORVANE_PATH), nullptr};
    started_ = Clock::now();
    if (posix_spawn(&pid_, KORVANE_PATH, &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pipe_ends[1] >= 0) close(pipe_ends[1]);
    stderr_fd_ = pipe_ends[0];
  }
  ~PlayerProcess() {
    if (running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (stderr_fd_ >= 0) close(stderr_fd_);
  }
  PlayerProcess(const PlayerProcess&) = delete;
  PlayerProcess& operator=(const PlayerProcess&) = delete;

  pid_t pid() const { return pid_; }
  Clock::time_point started() const { return started_; }
  bool running() const { return pid_ > 0 && !status_; }

  // The exit status, once the process has ended within `deadline`; -1 when it died of a signal.
  std::optional<int> wait_for_exit(std::chrono::milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    while (running() && Clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      } else {
        std::this_thread::sleep_for(5ms);
      }
    }
    return status_;
  }

  // Everything the process wrote to stderr; call once it has ended.
  std::string captured_stderr() {
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(stderr_fd_, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    return text;
  }

 private:
  pid_t pid_ = -1;
  int stderr_fd_ = -1;
  Clock::time_point started_;
  std::optional<int> status_;
};

// A player started on the test's display, with its window found and playing.
class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Right after the previous test's player was killed the server may still turn a
    // connection away; it takes the next one.
    const auto end = Clock::now() + kEffectDeadline;
    while (!(display_ = XOpenDisplay(nullptr)) && Clock::now() < end) {
      std::this_thread::sleep_for(20ms);
    }
    ASSERT_NE(display_, nullptr) << "no X display: run the window tests under xvfb-run";
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(display_, &event_base, &error_base, &major, &minor));
    // The pointer starts away from where the window will appear: a movement over it in
    // speed mode would change the pace before the test means to.
    const Screen* screen = DefaultScreenOfDisplay(display_);
    move_pointer_on_screen(screen->width - 1, screen->height - 1);

    StoredFrames::get();  // decoded before the player starts, so its start-up is timed alone
    player_.emplace(PlayerProcess::Display::Inherited, PlayerProcess::Stderr::Inherited);
    ASSERT_GT(player_->pid(), 0) << "cannot start " << KORVANE_PATH;
    ASSERT_NO_FATAL_FAILURE(find_window());
    // There is no window manager to give the window the keyboard: the test does.
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
    ASSERT_NO_FATAL_FAILURE(frame_ = wait_for_exact_frame());
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() -
                                                                          player_->started());
    RecordProperty("ms_to_first_frame", static_cast<int>(ms.count()));
  }

  void TearDown() override {
    player_.reset();
    if (display_) XCloseDisplay(display_);
  }

  void find_window() {
    const Atom pid_atom = XInternAtom(display_, "_NET_WM_PID", False);
    const auto end = Clock::now() + kEffectDeadline;
    while (Clock::now() < end) {
      ::Window root = 0, parent = 0, *children = nullptr;
      unsigned count = 0;
      XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
      for (unsigned i = 0; i < count && !window_; ++i) {
        if (window_pid(children[i], pid_atom) == player_->pid() && viewable(children[i])) {
          window_ = children[i];
        }
      }
      if (children) XFree(children);
      if (window_) return;
      ASSERT_TRUE(player_->running()) << "the player ended before showing its window";
      std::this_thread::sleep_for(5ms);
    }
    FAIL() << "the player's window did not appear";
  }

  long window_pid(::Window window, Atom pid_atom) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display_, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &left, &data) == Success &&
        data && items == 1) {
      pid = *reinterpret_cast<long*>(data);
    }
    if (data) XFree(data);
    return pid;
  }

  bool viewable(::Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) &&
           attributes.map_state == IsViewable;
  }

  ImageOwner capture(int x, int y, int width, int height) {
    ImageOwner image(XGetImage(display_, window_, x, y, width, height, AllPlanes, ZPixmap));
    if (image) {
      EXPECT_EQ(image->bits_per_pixel, 32);
      EXPECT_EQ(image->red_mask, 0xFF0000u);
      EXPECT_EQ(image->blue_mask, 0x0000FFu);
      EXPECT_EQ(image->byte_order, LSBFirst);
    }
    return image;
  }

  // The frame that the box shows now, or nullopt when it shows none of them exactly.
  // Frames near `near` are tried first.
  std::optional<int> shown_frame(int near) {
    const ImageOwner image = capture(kEdgeWidth, kEdgeWidth, kShownWidth, kShownHeight);
    if (!image) return std::nullopt;
    for (int distance = 0; distance < kFrameCount; ++distance) {
      const int candidate = (near + (distance % 2 ? -1 : 1) * ((distance + 1) / 2) +
                             kFrameCount) % kFrameCount;
      if (shows_frame(*image, candidate)) return candidate;
    }
    return std::nullopt;
  }

  // Waits until the box shows one of the frames exactly, and returns which.
  int wait_for_exact_frame() {
    const auto end = Clock::now() + kEffectDeadline;
    while (Clock::now() < end) {
      if (const std::optional<int> frame = shown_frame(frame_)) return *frame;
      std::this_thread::sleep_for(1ms);
    }
    ADD_FAILURE() << "the picture box never showed one of the stored frames exactly";
    return 0;
  }

  // Waits until the box shows a frame other than `frame_`, and returns the step to it.
  int wait_for_step() {
    const auto end = Clock::now() + kEffectDeadline;
    while (Clock::now() < end) {
      const std::optional<int> now = shown_frame(frame_);
      if (!now) {
        ADD_FAILURE() << "the picture box showed none of the stored frames exactly";
        return 0;
      }
      if (*now != frame_) {
        const int step = step_between(frame_, *now);
        frame_ = *now;
        return step;
      }
    }
    ADD_FAILURE() << "the frame did not change within the deadline (frame " << frame_ << ")";
    return 0;
  }

  // Watches until the frame has stayed put for kQuietTime; returns the steps seen before.
  std::vector<int> wait_until_still() {
    std::vector<int> steps;
    const auto end = Clock::now() + kEffectDeadline;
    auto last_change = Clock::now();
    while (Clock::now() < end) {
      const std::optional<int> now = shown_frame(frame_);
      if (!now) {
        ADD_FAILURE() << "the picture box showed none of the stored frames exactly";
        return steps;
      }
      if (*now != frame_) {
        steps.push_back(step_between(frame_, *now));
        frame_ = *now;
        last_change = Clock::now();
      } else if (Clock::now() - last_change >= kQuietTime) {
        return steps;
      }
    }
    ADD_FAILURE() << "play did not pause";
    return steps;
  }

  void expect_still() {
    const std::vector<int> steps = wait_until_still();
    EXPECT_TRUE(steps.empty()) << "the frame moved by " << steps.front();
  }

  // Counts the frame changes seen over `window` of wall-clock time.
  int count_changes(std::chrono::milliseconds window) {
    int changes = 0;
    const auto end = Clock::now() + window;
    while (Clock::now() < end) {
      const std::optional<int> now = shown_frame(frame_);
      if (now && *now != frame_) {
        ++changes;
        frame_ = *now;
      }
    }
    return changes;
  }

  // Types the character or key `keysym` as a person would, holding Shift when the key
  // that carries it needs it.
  void type(KeySym keysym) {
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    ASSERT_NE(code, 0) << "no key types " << XKeysymToString(keysym);
    const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym;
    ASSERT_TRUE(!shifted || XkbKeycodeToKeysym(display_, code, 0, 1) == keysym)
        << XKeysymToString(keysym) << " needs more than Shift";
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    if (shifted) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    XSync(display_, False);
  }

  void move_pointer_on_screen(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XSync(display_, False);
  }

  // Moves the pointer to pixel (x, y) of the window's client area.
  void move_pointer(int x, int y) {
    int root_x = 0, root_y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &root_x,
                          &root_y, &child);
    move_pointer_on_screen(root_x, root_y);
  }

  void press_left(bool down) {
    XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
    XSync(display_, False);
  }

  void click() {
    press_left(true);
    press_left(false);
  }

  ::Display* display_ = nullptr;
  ::Window window_ = 0;
  std::optional<PlayerProcess> player_;
  int frame_ = 0;  // the frame last seen in the box
};

// ---- The main road: the window, and the frames playing.

using MainRoad = PlayerTest;

TEST_F(MainRoad, WindowHasItsCaptionSizeAndSunkenEdge) {
  char* name = nullptr;
  ASSERT_TRUE(XFetchName(display_, window_, &name));
  EXPECT_EQ(std::string(name), kCaption);
  XFree(name);

  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(display_, window_, &attributes));
  EXPECT_EQ(attributes.width, kClientWidth);
  EXPECT_EQ(attributes.height, kClientHeight);

  const ImageOwner client = capture(0, 0, kClientWidth, kClientHeight);
  ASSERT_TRUE(client);
  using Rgb = std::array<int, 3>;
  const Rgb shadow{128, 128, 128}, dark_shadow{64, 64, 64}, light{192, 192, 192},
      highlight{255, 255, 255};
  struct Case {
    const char* where;
    int x, y;
    Rgb colour;
  };
  const Case cases[] = {
      {"outer top", 400, 0, shadow},       {"outer left", 0, 350, shadow},
      {"inner top", 400, 1, dark_shadow},  {"inner left", 1, 350, dark_shadow},
      {"inner right", 800, 350, light},    {"outer right", 801, 350, highlight},
      {"lowest left", 0, 701, shadow},     {"lowest inner right", 800, 701, light},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rgb_at(*client, c.x, c.y), c.colour) << c.where;
  }
}

TEST_F(MainRoad, RepaintsWhatAnotherWindowUncovers) {
  ASSERT_NO_FATAL_FAILURE(type(XK_space));
  wait_until_still();
  const int paused = frame_;

  int x = 0, y = 0;
  ::Window child = 0;
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 100, 100, &x, &y, &child);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = WhitePixel(display_, DefaultScreen(display_));
  const ::Window cover = XCreateWindow(
      display_, DefaultRootWindow(display_), x, y, 400, 300, 0, CopyFromParent, InputOutput,
      CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display_, cover);
  XSync(display_, False);
  ASSERT_EQ(shown_frame(paused), std::nullopt) << "the other window did not cover the box";
  XDestroyWindow(display_, cover);
  XSync(display_, False);

  EXPECT_EQ(wait_for_exact_frame(), paused);
}

TEST_F(MainRoad, FramesPlayForwardOneAtATimeAndWrap) {
  EXPECT_EQ(frame_, 0) << "the first frame shown";
  int changes = 0, wraps = 0;
  while (wraps < 2 && !HasFailure()) {
    const int before = frame_;
    const int step = wait_for_step();
    ++changes;
    ASSERT_GE(step, 1) << "moved back from frame " << before;
    ASSERT_LE(step, kMostStepsBetweenCaptures) << "jumped from frame " << before;
    if (frame_ < before) ++wraps;
  }
  EXPECT_GE(changes, 2 * kFrameCount / kMostStepsBetweenCaptures);
}

TEST(WithoutDisplay, ExitsAtOnceWithOneClearLine) {
  struct Case {
    const char* name;
    std::vector<std::string> env;
  };
  // SDL's fallback drivers reach no screen either: the player must refuse them too.
  const Case cases[] = {
      {"no display variable", {}},
      {"dummy video driver", {"SDL_VIDEODRIVER=dummy"}},
      {"offscreen video driver", {"SDL_VIDEODRIVER=offscreen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerProcess player(PlayerProcess::Display::Unset, PlayerProcess::Stderr::Captured, c.env);
    ASSERT_GT(player.pid(), 0);
    EXPECT_EQ(player.wait_for_exit(kEffectDeadline), std::optional<int>(1));
    const std::string report = player.captured_stderr();
    EXPECT_TRUE(report.starts_with("korvane: no display: ")) << report;
    EXPECT_NE(report.find("xvfb-run"), std::string::npos) << report;
    EXPECT_EQ(report.find('\n'), report.size() - 1) << "not one line: " << report;
  }
}

// ---- Keys and ending.

using Keys = PlayerTest;

TEST_F(Keys, CommandKeysStepPauseAndPlay) {
  // From start play, space steps one frame on and pauses: every step seen is forward.
  ASSERT_NO_FATAL_FAILURE(type(XK_space));
  for (int step : wait_until_still()) ASSERT_EQ(step, 1);

  struct Case {
    KeySym key;
    int first_step;  // the pass that takes the key
    int then_step;   // each later pass: 0 stays paused
  };
  const Case cases[] = {
      {XK_asterisk, +1, 0}, {XK_period, +1, 0}, {XK_space, +1, 0}, {XK_slash, -1, 0},
      {XK_a, 0, 0},         {XK_5, 0, 0},       {XK_plus, +2, +1}, {XK_comma, +2, +1},
      {XK_minus, -2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(XKeysymToString(c.key));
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

// Ends the program the way a person would; each ends it with status 0.
struct Ending {
  const char* name;
  void (*act)(PlayerTest& test);
  friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

class Ends : public PlayerTest, public ::testing::WithParamInterface<Ending> {
 public:
  static void escape(PlayerTest& test) { static_cast<Ends&>(test).type(XK_Escape); }
  static void double_click(PlayerTest& test) {
    auto& self = static_cast<Ends&>(test);
    self.move_pointer(400, 300);
    self.click();
    self.click();
  }
  static void close_request(PlayerTest& test) {
    auto& self = static_cast<Ends&>(test);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = self.window_;
    event.xclient.message_type = XInternAtom(self.display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(self.display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(self.display_, self.window_, False, NoEventMask, &event);
    XSync(self.display_, False);
  }
};

TEST_P(Ends, WithStatusZero) {
  ASSERT_NO_FATAL_FAILURE(GetParam().act(*this));
  EXPECT_EQ(player_->wait_for_exit(kEffectDeadline), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(Keys, Ends,
                         ::testing::Values(Ending{"Escape", &Ends::escape},
                                           Ending{"DoubleClick", &Ends::double_click},
                                           Ending{"CloseRequest", &Ends::close_request}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The mouse.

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
