/*
 * Builds an extruded solid as flat faces. add_extrusion lifts the region's outlines through the
 * placement into a cap at each of z0 and z1, then add_sides adds one four-cornered face for each
 * outline edge. Every face is appended to the caller's vector.
 */
#include "render-frames/mesh.h"

#include <cstddef>

namespace render_frames {

namespace {

std::vector<Vec3> lift(const Outline& outline, double z, const Placement& placement) {
  std::vector<Vec3> loop;
  loop.reserve(outline.size());
  for (Vec2 p : outline) {
    loop.push_back(placement.apply({p.x, p.y, z}));
  }
  return loop;
}

void add_sides(std::vector<Face>& faces, const Outline& outline, double z0, double z1,
               const Placement& placement, Rgb colour) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    // The modulo closes the outline: for a 4-corner rectangle, i = 3 joins corner 3 back to corner
    // 0, giving 4 side faces.
    const Vec2 b = outline[(i + 1) % outline.size()];
    faces.push_back({{{placement.apply({a.x, a.y, z0}), placement.apply({b.x, b.y, z0}),
                       placement.apply({b.x, b.y, z1}), placement.apply({a.x, a.y, z1})}},
                     colour});
  }
}

}  // namespace

void add_extrusion(std::vector<Face>& faces, const Region& region, double z0, double z1,
                   const Placement& placement, Rgb colour) {
  for (double z : {z0, z1}) {
    Face cap{{lift(region.boundary, z, placement)}, colour};
    // Holes become the cap's extra loops, which a Face treats as cut through.
    for (const Outline& hole : region.holes) {
      cap.loops.push_back(lift(hole, z, placement));
    }
    faces.push_back(std::move(cap));
  }
  add_sides(faces, region.boundary, z0, z1, placement, colour);
  // Hole outlines get side faces too, which form the walls of the bore.
  for (const Outline& hole : region.holes) {
    add_sides(faces, hole, z0, z1, placement, colour);
  }
}

}  // namespace render_frames
