// The 24 stored frames, embedded in the program as the JPEG files of pictures/.
#pragma once

#include <span>

namespace pictures {

inline constexpr int kFrameCount = 24;

// The JPEG file of each frame, frame 0 first; the bytes live in the program image.
std::span<const std::span<const unsigned char>> stored_frames();

}  // namespace pictures
