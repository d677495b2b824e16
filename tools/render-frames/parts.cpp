#include "tools/render-frames/parts.h"

#include <cmath>

#include "tools/render-frames/exact_math.h"
#include "tools/render-frames/outlines.h"

namespace render_frames {

namespace {

// One bright colour per part, so each reads apart from its neighbours.
constexpr Rgb kLargeGear{235, 45, 35};
constexpr Rgb kSmallGear{250, 195, 20};
constexpr Rgb kRack{35, 95, 240};
constexpr Rgb kPiston{250, 120, 20};
constexpr Rgb kRod{40, 200, 80};
constexpr Rgb kFlange{20, 200, 225};
constexpr Rgb kBush{190, 70, 235};
constexpr Rgb kShaft{175, 185, 205};
constexpr Rgb kCam{245, 70, 160};
constexpr Rgb kChannel{120, 90, 245};
constexpr Rgb kPin{215, 215, 225};

constexpr int kRoundCorners = 48;
constexpr double kModule = 0.075;
constexpr int kLargeTeeth = 18;
constexpr int kSmallTeeth = 12;

Placement at(Vec2 centre, double z = 0.0) {
  Placement p;
  p.origin = {centre.x, centre.y, z};
  return p;
}

// A placement whose local z runs up the scene's y axis (local y toward the viewer).
Placement standing_along_y(Vec3 origin) {
  Placement p;
  p.x_axis = {1.0, 0.0, 0.0};
  p.y_axis = {0.0, 0.0, 1.0};
  p.z_axis = {0.0, 1.0, 0.0};
  p.origin = origin;
  return p;
}

void add_cylinder(std::vector<Face>& faces, Vec2 centre, double radius, double z0, double z1,
                  Rgb colour, double bore = 0.0) {
  Region region{circle({0.0, 0.0}, radius, kRoundCorners), {}};
  if (bore > 0.0) {
    region.holes.push_back(circle({0.0, 0.0}, bore, kRoundCorners));
  }
  add_extrusion(faces, region, z0, z1, at(centre), colour);
}

void add_splined_shaft(std::vector<Face>& faces, Vec2 centre, double z0, double z1) {
  add_extrusion(faces, {splined_section(8, 0.11, 0.14), {}}, z0, z1, at(centre), kShaft);
}

}  // namespace

std::vector<Face> machine_parts() {
  std::vector<Face> faces;

  // Two gears in mesh: the small one sits 30 degrees below the large one's right-hand side,
  // with a tooth of each on the line between the centres meeting a gap of the other.
  const GearTeeth large{kLargeTeeth, kModule, kPi / kLargeTeeth - kPi / 6.0};
  const GearTeeth small{kSmallTeeth, kModule, 0.0};
  const Vec2 large_centre{-0.3, 0.15};
  const double centres = pitch_radius(large) + pitch_radius(small);
  const Vec2 small_centre = large_centre + Vec2{centres * std::sqrt(3.0) / 2.0, -centres / 2.0};

  Region large_gear{spur_gear(large), {circle({0.0, 0.0}, 0.145, kRoundCorners)}};
  for (int k = 0; k < 5; ++k) {
    const double a = 2.0 * kPi * k / 5 + kPi / 2.0;
    large_gear.holes.push_back(circle({0.4 * fixed_cos(a), 0.4 * fixed_sin(a)}, 0.1, 32));
  }
  add_extrusion(faces, large_gear, -0.1, 0.1, at(large_centre), kLargeGear);
  add_splined_shaft(faces, large_centre, -0.55, 0.42);
  // Hubs behind both gears carry them on their shafts.
  add_cylinder(faces, large_centre, 0.26, -0.22, -0.1, kLargeGear, 0.145);

  add_extrusion(faces, {spur_gear(small), {circle({0.0, 0.0}, 0.145, kRoundCorners)}}, -0.1, 0.1,
                at(small_centre), kSmallGear);
  add_splined_shaft(faces, small_centre, -0.45, 0.5);
  add_cylinder(faces, small_centre, 0.22, -0.2, -0.1, kSmallGear, 0.145);
  // A flanged bush on the small gear's shaft, in front of the gear.
  add_cylinder(faces, small_centre, 0.24, 0.1, 0.15, kBush, 0.145);
  add_cylinder(faces, small_centre, 0.19, 0.15, 0.34, kBush, 0.145);

  // A cam-like sector on the large gear's shaft, its lobe toward the upper right.
  add_extrusion(faces,
                {sector(0.24, 0.58, radians(15.0), radians(105.0)),
                 {circle({0.0, 0.0}, 0.145, kRoundCorners)}},
                0.1, 0.18, at(large_centre), kCam);

  // A vertical rack meshing with the small gear from its right, carried by a piston on top.
  // The small gear has a tooth pointing straight at the rack, so the rack has a gap there.
  const double rack_pitch_x = small_centre.x + pitch_radius(small);
  Placement rack_place;
  rack_place.x_axis = {0.0, 1.0, 0.0};
  rack_place.y_axis = {-1.0, 0.0, 0.0};
  rack_place.origin = {rack_pitch_x, 0.0, 0.0};
  const double rack_top = 0.45;
  add_extrusion(faces,
                {rack(-1.2, rack_top, kModule, small_centre.y + kPi * kModule / 2.0, 0.2), {}},
                -0.08, 0.08, rack_place, kRack);
  const double piston_x = rack_pitch_x + 0.13;
  // Piston: skirt, two ring grooves, crown; built along its own axis, which stands upright.
  const double piston_radius = 0.28;
  const double groove_radius = 0.25;
  const double stages[][3] = {
      {rack_top, rack_top + 0.36, piston_radius}, {rack_top + 0.36, rack_top + 0.4, groove_radius},
      {rack_top + 0.4, rack_top + 0.46, piston_radius}, {rack_top + 0.46, rack_top + 0.5, groove_radius},
      {rack_top + 0.5, rack_top + 0.6, piston_radius}};
  for (const auto& stage : stages) {
    add_extrusion(faces, {circle({0.0, 0.0}, stage[2], kRoundCorners), {}}, stage[0], stage[1],
                  standing_along_y({piston_x, 0.0, 0.0}), kPiston);
  }
  // The gudgeon pin crosses the skirt front to back and stands proud of it on both sides.
  add_cylinder(faces, {piston_x, rack_top + 0.17}, 0.06, -0.33, 0.33, kPin, 0.03);

  // A channel standing upright at the left, open toward the viewer, with a slider in it.
  const double channel_x = -1.32;
  const Placement channel_place = standing_along_y({channel_x, 0.0, -0.12});
  add_extrusion(faces, {channel_section(0.32, 0.22, 0.05), {}}, -1.15, 0.3, channel_place, kChannel);
  const Vec2 slider{channel_x, -0.65};
  add_extrusion(faces, {rectangle(-0.11, -0.1, 0.11, 0.1), {}}, -0.07, 0.1, at(slider), kPin);

  // A connecting rod from a crank pin on the large gear down to the slider: two eyes joined by
  // a thinner web.
  const Vec2 crank = large_centre + Vec2{-0.36, -0.16};
  const Vec2 along = crank - slider;
  const double length = std::sqrt(along.x * along.x + along.y * along.y);
  Placement rod_place;
  rod_place.x_axis = {along.x / length, along.y / length, 0.0};
  rod_place.y_axis = {-along.y / length, along.x / length, 0.0};
  rod_place.origin = {slider.x, slider.y, 0.0};
  add_extrusion(faces, {circle({0.0, 0.0}, 0.1, kRoundCorners), {circle({0.0, 0.0}, 0.05, 32)}},
                0.19, 0.27, rod_place, kRod);
  add_extrusion(faces,
                {circle({length, 0.0}, 0.13, kRoundCorners), {circle({length, 0.0}, 0.065, 32)}},
                0.19, 0.27, rod_place, kRod);
  add_extrusion(faces, {{{0.07, -0.05}, {length - 0.09, -0.075}, {length - 0.09, 0.075}, {0.07, 0.05}}, {}},
                0.205, 0.255, rod_place, kRod);
  add_cylinder(faces, slider, 0.05, 0.1, 0.3, kPin);
  add_cylinder(faces, crank, 0.065, 0.1, 0.3, kPin);

  // A flange with six bolt holes and a hub, free at the upper left.
  const Vec2 flange_centre{-1.2, 0.88};
  Region flange{circle({0.0, 0.0}, 0.3, 64), {circle({0.0, 0.0}, 0.08, 32)}};
  for (int k = 0; k < 6; ++k) {
    const double a = 2.0 * kPi * k / 6;
    flange.holes.push_back(circle({0.215 * fixed_cos(a), 0.215 * fixed_sin(a)}, 0.04, 24));
  }
  add_extrusion(faces, flange, -0.1, 0.0, at(flange_centre), kFlange);
  add_cylinder(faces, flange_centre, 0.14, 0.0, 0.14, kFlange, 0.08);
  return faces;
}

}  // namespace render_frames
