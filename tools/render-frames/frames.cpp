#include "render-frames/frames.h"

#include "render-frames/parts.h"

namespace render_frames {

namespace {

constexpr int kSupersampling = 4;
constexpr double kCameraDistance = 9.0;
// The share of the picture's half-width or half-height that the group may reach at any angle.
constexpr double kFill = 0.95;

}  // namespace

FrameRenderer::FrameRenderer() : faces_(machine_parts()) {
  view_.width = kFrameWidth;
  view_.height = kFrameHeight;
  view_.supersampling = kSupersampling;
  view_.distance = kCameraDistance;
  // A key light from the upper left in front and a weaker fill from the lower right; both stay
  // put while the parts turn, so no face the camera sees is left in the dark.
  view_.light = {
      .direction = {-0.4, 0.5, 0.75},
      .ambient = 0.3,
      .diffuse = 0.65,
      .fill_direction = {0.5, -0.45, 0.6},
      .fill = 0.25,
  };
  // Near-black lines a pixel wide; faces of one part fold visibly beyond about 37 degrees.
  view_.outlines = {
      .width = 1.0,
      .colour = {20, 20, 24},
      .fold_cos = 0.8,
      .depth_jump = 0.004,
  };
  std::vector<Turn> turns;
  for (int i = 0; i < kFrameCount; ++i) {
    turns.push_back(fifteen_degree_turn(i));
  }
  view_.focal_length = fitting_focal_length(faces_, view_, turns, kFill);
}

Image FrameRenderer::frame(int index) const {
  View view = view_;
  view.turn = fifteen_degree_turn(index);
  return render(faces_, view);
}

}  // namespace render_frames
