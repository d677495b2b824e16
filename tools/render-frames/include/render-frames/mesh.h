// Flat faces and the extrusions every part of the scene is made of.
#pragma once

#include <cstdint>
#include <vector>

#include "render-frames/geometry.h"

namespace render_frames {

// An 8-bit sRGB colour.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  bool operator==(const Rgb&) const = default;
};

// One flat face in one colour: its first loop is the boundary, any further loops are holes.
// All loops lie in one plane; their winding does not matter.
struct Face {
  std::vector<std::vector<Vec3>> loops;
  Rgb colour;
};

// A closed polygon in a part's local x-y plane.
using Outline = std::vector<Vec2>;

// A plane region: an outline with holes cut through it.
struct Region {
  Outline boundary;
  std::vector<Outline> holes;
};

// Adds the solid swept by region from local z0 to z1, placed in the scene: two caps with the
// holes cut through and one side face per edge of every outline.
void add_extrusion(std::vector<Face>& faces, const Region& region, double z0, double z1,
                   const Placement& placement, Rgb colour);

}  // namespace render_frames
