// The 24 stored frames as the picture box must show them, and the comparison of a
// capture of the box with one of them.
#pragma once

#include <array>

namespace window_test {

inline constexpr int kFrameCount = 24;
inline constexpr int kFrameWidth = 800;
inline constexpr int kFrameHeight = 700;
// The part of the box's inside that the window shows: a frame less its last 2 columns.
inline constexpr int kShownWidth = 798;
inline constexpr int kShownHeight = 700;

// The box draws each frame exactly as decoded, so a capture must equal it exactly, in every
// bit that the screen shows.
inline constexpr int kChannelTolerance = 0;

// The bits of each byte of a captured pixel (blue, green, red, unused) that the screen shows.
using KeptBits = std::array<unsigned char, 4>;
inline constexpr KeptBits kEveryBit{0xFF, 0xFF, 0xFF, 0x00};

// The pixels of a capture in the layout of a 24-bit one, borrowed from it: rows of blue,
// green, red and an unused byte, `bytes_per_line` apart, the layout that X hands out.
struct CapturedPixels {
  const unsigned char* data;
  int bytes_per_line;
  KeptBits kept = kEveryBit;  // at 16 bits, the top 5 or 6 bits of each colour
  // A rectangle that a compositor's pointer may cover, left out of the comparison; none
  // when it is empty.
  int hidden_x = 0, hidden_y = 0, hidden_width = 0, hidden_height = 0;
};

// Decodes the stored frames from pictures/ if that has not been done yet; they stay for the
// rest of the run. A picture that will not decode is a test failure.
void decode_stored_frames();

// Whether `capture`, kShownWidth by kShownHeight from the inside's top-left corner, shows `frame`.
bool shows_frame(CapturedPixels capture, int frame);

// The frame step from `from` to `to`, read as the shorter way round: +1 forward, -1 back.
int step_between(int from, int to);

}  // namespace window_test
