// The main road: the window as X sees it, and the frames playing in it.
#include "player_window.h"

#include <gtest/gtest.h>
// Xlib's macros (None, Bool, Status) would break the test framework's own headers.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <array>
#include <optional>
#include <string>

namespace window_test {
namespace {

// The caption must match exactly, leading spaces included.
constexpr const char* kCaption =
    "       korvane VCR engine            Use: SpaceBar . , + - / * mouse , .      ESC to Quit";

using Rgb = std::array<int, 3>;

// The red, green and blue of pixel (x, y) of a 24-bit image.
Rgb rgb_at(const XImage& image, int x, int y) {
  // Row y begins at y * bytes_per_line, and each pixel takes 4 bytes; pixel (2, 1) with 3200-byte
  // rows sits at offset 3208.
  const auto* p = reinterpret_cast<const unsigned char*>(image.data) + y * image.bytes_per_line +
                  x * 4;
  // The bytes lie blue, green, red, so they are reversed into red, green, blue.
  return {p[2], p[1], p[0]};
}

using MainRoad = PlayerTest;

TEST_F(MainRoad, WindowHasItsCaptionSizeAndSunkenEdge) {
  EXPECT_EQ(caption(), kCaption);
  EXPECT_EQ(client_size(), (Size{kClientWidth, kClientHeight}));

  const ImageOwner client = capture(0, 0, kClientWidth, kClientHeight);
  ASSERT_TRUE(client);
  const Rgb shadow{128, 128, 128}, dark_shadow{64, 64, 64}, light{192, 192, 192},
      highlight{255, 255, 255};
  struct Case {
    const char* where;
    int x, y;
    Rgb colour;
  };
  // Probes of the two-pixel sunken edge: shadow outside and dark shadow inside on the top and
  // left, light inside and highlight outside on the right, at x 800 and 801.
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
  if (display_system() == DisplaySystem::Wayland) {
    GTEST_SKIP() << "a Wayland compositor keeps the window's picture: nothing to repaint";
  }
  // Pausing holds one frame, so the repaint has a known picture to restore.
  ASSERT_NO_FATAL_FAILURE(type(XK_space));
  step_to_pause();
  const int paused = frame_;

  int x = 0, y = 0;
  ::Window child = 0;
  // Turns the point (100, 100) of the player's window into root coordinates for placing the cover.
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 100, 100, &x, &y, &child);
  XSetWindowAttributes attributes{};
  // Override-redirect keeps the cover where it is put, and its white background shows over the
  // picture.
  attributes.override_redirect = True;
  attributes.background_pixel = WhitePixel(display_, DefaultScreen(display_));
  const ::Window cover = XCreateWindow(
      display_, DefaultRootWindow(display_), x, y, 400, 300, 0, CopyFromParent, InputOutput,
      CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display_, cover);
  // The cover must be on screen before the capture checks it.
  XSync(display_, False);
  // If a frame still shows under the cover, its removal could not prove a repaint.
  ASSERT_EQ(shown_frame(paused), std::nullopt) << "the other window did not cover the box";
  XDestroyWindow(display_, cover);
  XSync(display_, False);

  // Only a repaint of the uncovered part can bring the paused frame back exactly.
  EXPECT_EQ(wait_for_exact_frame(), paused);
}

TEST_F(MainRoad, FramesPlayForwardOneAtATimeAndWrap) {
  // Each read checks that the frames moved one for each frame drawn.
  for (int moved = 0; moved < 2 * kFrameCount && !HasFailure();) {
    const int before = frame_;
    // The step is signed: a value of zero or less means play went back or no step was seen.
    const int step = wait_for_play_step();
    ASSERT_GT(step, 0) << "moved back from frame " << before;
    moved += step;
  }
}

}  // namespace
}  // namespace window_test
