// Start to frame 0: how long from starting a player until its window shows frame 0 whole,
// as a person would see it. Starts each player named in turn, RUNS times over, so that
// two builds share the machine's load, and prints each one's median, fastest and slowest.
// Needs a display with no other player on it: run it under xvfb-run.
//
//   first_frame_time RUNS PLAYER [PLAYER...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "pictures/stored_frames.h"
#include "tests/window/window_pid.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The part of frame 0 that the window shows, at the inside's top-left corner.
constexpr int kEdgeWidth = 2;
constexpr int kFrameWidth = 800;
constexpr int kShownWidth = 798;
constexpr int kShownHeight = 700;
constexpr auto kGiveUpAfter = 10s;

// Frame 0 as rows of blue, green, red and an unused byte: the layout X hands out.
std::vector<unsigned char> decode_frame_0() {
  const auto jpeg = pictures::stored_frames()[0];
  std::vector<unsigned char> pixels(std::size_t(kFrameWidth) * kShownHeight * 4);
  tjhandle handle = tjInitDecompress();
  if (!handle || tjDecompress2(handle, jpeg.data(), jpeg.size(), pixels.data(), kFrameWidth, 0,
                               kShownHeight, TJPF_BGRX, 0) != 0) {
    std::fprintf(stderr, "first_frame_time: cannot decode frame 0\n");
    std::exit(1);
  }
  tjDestroy(handle);
  return pixels;
}

// A window that is not there yet, or not mapped, answers a capture with an error.
int ignore_error(Display*, XErrorEvent*) { return 0; }

Window find_window(Display* display, pid_t pid, Atom pid_atom) {
  Window root = 0, parent = 0, *children = nullptr, found = 0;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  for (unsigned i = 0; i < count && !found; ++i) {
    if (window_test::window_pid(display, children[i], pid_atom) == pid) found = children[i];
  }
  if (children) XFree(children);
  return found;
}

// Whether rows `first` to `first + count` of the shown part of frame 0 are on the screen.
bool shows_rows(Display* display, Window window, const std::vector<unsigned char>& frame,
                int first, int count) {
  XImage* image = XGetImage(display, window, kEdgeWidth, kEdgeWidth + first, kShownWidth,
                            count, AllPlanes, ZPixmap);
  if (!image) return false;
  bool same = image->bits_per_pixel == 32;
  for (int y = 0; same && y < count; ++y) {
    const auto* row =
        reinterpret_cast<const unsigned char*>(image->data) + y * image->bytes_per_line;
    const unsigned char* want = frame.data() + std::size_t(first + y) * kFrameWidth * 4;
    for (int x = 0; same && x < kShownWidth; ++x) {
      same = std::memcmp(row + 4 * x, want + 4 * x, 3) == 0;
    }
  }
  XDestroyImage(image);
  return same;
}



// Milliseconds from starting `player` to frame 0 in its window; negative when it never came.
double time_one_start(Display* display, const char* player,
                      const std::vector<unsigned char>& frame, Atom pid_atom) {
  char* argv[] = {const_cast<char*>(player), nullptr};
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, player, nullptr, nullptr, argv, environ) != 0) return -1;
  double ms = -1;
  Window window = 0;
  while (Clock::now() - start < kGiveUpAfter) {
    if (!window) window = find_window(display, pid, pid_atom);
    // Watching costs the server little, so that it hardly slows the player it watches:
    // one row a look, timed when it first shows, and then the whole frame, checked
    // untimed.
    if (window && shows_rows(display, window, frame, kShownHeight / 2, 1)) {
      const auto seen = Clock::now();
      if (!shows_rows(display, window, frame, 0, kShownHeight)) continue;
      ms = std::chrono::duration<double, std::milli>(seen - start).count();
      break;
    }
    std::this_thread::sleep_for(200us);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: first_frame_time RUNS PLAYER [PLAYER...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_frame_time: no X display; run it under xvfb-run\n");
    return 1;
  }
  XSetErrorHandler(ignore_error);
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  const std::vector<unsigned char> frame = decode_frame_0();

  std::vector<std::vector<double>> times(argc - 2);
  for (int run = 0; run < runs; ++run) {
    for (int p = 2; p < argc; ++p) {
      const double ms = time_one_start(display, argv[p], frame, pid_atom);
      if (ms < 0) {
        std::fprintf(stderr, "first_frame_time: %s never showed frame 0\n", argv[p]);
        return 1;
      }
      times[p - 2].push_back(ms);
      // The server lets go of the ended player's window and memory before the next start.
      XSync(display, False);
      std::this_thread::sleep_for(50ms);
    }
  }
  for (int p = 2; p < argc; ++p) {
    std::vector<double>& t = times[p - 2];
    std::sort(t.begin(), t.end());
    std::printf("%-40s median %6.1f ms  fastest %6.1f  slowest %6.1f  (%d starts)\n", argv[p],
                t[t.size() / 2], t.front(), t.back(), runs);
  }
  XCloseDisplay(display);
  return 0;
}
