// Draws flat faces with a perspective camera, a z-buffer and supersampled edges.
#pragma once

#include <cstdint>
#include <vector>

#include "render-frames/exact_math.h"
#include "render-frames/mesh.h"

namespace render_frames {

// Fixed lights: faces are lit by how squarely they face direction and fill_direction (both
// toward the light, in camera coordinates), plus ambient light that reaches every face.
struct Light {
  Vec3 direction{0.0, 0.0, 1.0};
  double ambient = 1.0;
  double diffuse = 0.0;
  Vec3 fill_direction{0.0, 0.0, 1.0};
  double fill = 0.0;
};

// Dark lines drawn where a face meets the background, another part (a face of another
// colour), a face further away, or a face of its own part at a sharp fold.
struct Outlines {
  double width = 0.0;          // in pixels; 0 draws none
  Rgb colour;
  double fold_cos = 0.8;       // faces whose normals' cosine is below this meet at a fold
  double depth_jump = 0.004;   // relative change of 1 / distance between neighbouring samples
};

// How the scene is seen. The scene turns by turn about the x axis (its top coming toward the
// viewer for positive angles), then the camera looks at the origin from distance along +z.
struct View {
  int width = 0;
  int height = 0;
  int supersampling = 1;      // samples per pixel along each axis
  double distance = 1.0;      // from the camera to the origin
  double focal_length = 1.0;  // in pixels
  Turn turn;
  Light light;
  Outlines outlines;
};

// A picture in 8-bit RGB, row after row from the top left.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  Rgb at(int x, int y) const;
};

// Renders faces into a black picture. Every face must lie in front of the camera.
Image render(const std::vector<Face>& faces, const View& view);

// The largest focal length at which every face stays inside margin (a fraction of the
// picture, e.g. 0.9) at each of the given turns.
double fitting_focal_length(const std::vector<Face>& faces, const View& view,
                            const std::vector<Turn>& turns, double margin);

}  // namespace render_frames
