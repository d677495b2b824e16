// The 24 frames of one full turn of the machine parts, as pictures.
#pragma once

#include <vector>

#include "render-frames/mesh.h"
#include "render-frames/rasteriser.h"

namespace render_frames {

inline constexpr int kFrameCount = 24;
inline constexpr int kFrameWidth = 800;
inline constexpr int kFrameHeight = 700;
inline constexpr int kJpegQuality = 95;

// Builds the scene once and renders any frame of the turn: frame i shows the group turned by
// 15 degrees times i about the picture's horizontal axis, its top coming toward the viewer.
class FrameRenderer {
 public:
  FrameRenderer();

  Image frame(int index) const;

 private:
  std::vector<Face> faces_;
  View view_;
};

}  // namespace render_frames
