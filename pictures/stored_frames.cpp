/*
 * Turns the build's table of begin and end pointers to the embedded JPEG files into spans, once,
 * on the first call; the static array lasts as long as the program, so the view it returns never
 * dangles.
 */
#include "pictures/stored_frames.h"

#include <array>
#include <iterator>

namespace pictures {
namespace {

struct Range {
  const unsigned char* begin;
  const unsigned char* end;
};

#include "stored_frames_table.inc"

static_assert(std::size(kRanges) == kFrameCount,
              "the build embeds as many files as the program takes frames");

std::array<std::span<const unsigned char>, kFrameCount> make_spans() {
  std::array<std::span<const unsigned char>, kFrameCount> spans;
  for (int i = 0; i < kFrameCount; ++i) spans[i] = {kRanges[i].begin, kRanges[i].end};
  return spans;
}

}  // namespace

std::span<const std::span<const unsigned char>> stored_frames() {
  // A function-local static, so its initialisation runs once and is thread-safe.
  static const auto spans = make_spans();
  return spans;
}

}  // namespace pictures
