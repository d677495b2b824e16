/*
 * Decodes the 24 stored JPEG frames once into BGRX rows and compares captures of the box against
 * them byte by byte, leaving out masked bits and a hidden rectangle. It also reads the signed step
 * between two frame numbers.
 */
#include "stored_frames.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace window_test {
namespace {

// The stored frames, decoded as BGRX rows, the layout of a 24-bit X image.
class StoredFrames {
 public:
  static const StoredFrames& get() {
    // A function-local static: decoded on the first call, then shared for the rest of the run.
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
      // The buffer is sized before decoding, so a frame that fails to decode stays all zero bytes.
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

int forward_distance(int from, int to) {
  // The second modulo keeps negative differences in 0..23: from 5 to 2 gives (-3 % 24 + 24) % 24 =
  // 21.
  return ((to - from) % kFrameCount + kFrameCount) % kFrameCount;
}

}  // namespace

void decode_stored_frames() { StoredFrames::get(); }

bool shows_frame(CapturedPixels capture, int frame) {
  const StoredFrames& frames = StoredFrames::get();
  // The hidden rectangle, clamped to the shown columns, in byte offsets: hidden_x 10, width 5
  // skips bytes 40 up to 60.
  const int hidden_begin = std::clamp(capture.hidden_x, 0, kShownWidth) * 4;
  const int hidden_end = std::clamp(capture.hidden_x + capture.hidden_width, 0, kShownWidth) * 4;
  for (int y = 0; y < kShownHeight; ++y) {
    const unsigned char* row = capture.data + y * capture.bytes_per_line;
    const unsigned char* want = frames.pixel(frame, 0, y);
    const bool hidden_row = y >= capture.hidden_y && y < capture.hidden_y + capture.hidden_height;
    for (int x = 0; x < kShownWidth * 4; ++x) {
      if (hidden_row && x == hidden_begin) x = hidden_end;
      if (x >= kShownWidth * 4) break;
      // The mask is picked by the byte's place in its pixel, so the unused fourth byte (mask 0x00)
      // always compares equal.
      const unsigned char kept = capture.kept[x % 4];
      if (std::abs((row[x] & kept) - (want[x] & kept)) > kChannelTolerance) return false;
    }
  }
  return true;
}

int step_between(int from, int to) {
  const int forward = forward_distance(from, to);
  // Up to 12 steps counts as forward; a forward distance of 21 becomes -3.
  return forward <= kFrameCount / 2 ? forward : forward - kFrameCount;
}

}  // namespace window_test
