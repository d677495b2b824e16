#include "render-frames/parts.h"

#include <cmath>

#include "render-frames/exact_math.h"
#include "render-frames/outlines.h"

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

// Where the parts meet: the gears mesh, the rack meshes with the small gear and carries the
// piston, and the rod links a crank pin on the large gear to a slider in the channel.
struct Layout {
  GearTeeth large;
  GearTeeth small;
  Vec2 large_centre;
  Vec2 small_centre;
  double rack_pitch_x;  // the rack's pitch line, upright
  double rack_top;      // where the piston sits on the rack
  Vec2 crank;
  Vec2 slider;
  double channel_x;
  Vec2 flange_centre;
};

Layout lay_out() {
  Layout l;
  // The small gear sits 30 degrees below the large one's right-hand side.
  const double direction = -kPi / 6.0;
  l.large = {kLargeTeeth, kModule, kPi / kLargeTeeth + direction};
  l.small = {kSmallTeeth, kModule, 0.0};
  l.small.phase = meshing_phase(l.large, l.small, direction);
  l.large_centre = {-0.3, 0.15};
  const double centres = pitch_radius(l.large) + pitch_radius(l.small);
  l.small_centre = l.large_centre + Vec2{centres * std::sqrt(3.0) / 2.0, -centres / 2.0};
  l.rack_pitch_x = l.small_centre.x + pitch_radius(l.small);
  l.rack_top = 0.45;
  l.channel_x = -1.32;
  l.crank = l.large_centre + Vec2{-0.36, -0.16};
  l.slider = {l.channel_x, -0.65};
  l.flange_centre = {-1.2, 0.88};
  return l;
}

// The two gears on their splined shafts, with the hubs behind them, the bush in front of the
// small one and the cam-like sector in front of the large one.
void add_gear_train(std::vector<Face>& faces, const Layout& l) {
  const Outline bore = circle({0.0, 0.0}, 0.145, kRoundCorners);
  Region large_gear{spur_gear(l.large), {bore}};
  for (int k = 0; k < 5; ++k) {
    const double a = 2.0 * kPi * k / 5 + kPi / 2.0;
    large_gear.holes.push_back(circle({0.4 * fixed_cos(a), 0.4 * fixed_sin(a)}, 0.1, 32));
  }
  add_extrusion(faces, large_gear, -0.1, 0.1, at(l.large_centre), kLargeGear);
  add_splined_shaft(faces, l.large_centre, -0.55, 0.42);
  add_cylinder(faces, l.large_centre, 0.26, -0.22, -0.1, kLargeGear, 0.145);

  add_extrusion(faces, {spur_gear(l.small), {bore}}, -0.1, 0.1, at(l.small_centre), kSmallGear);
  add_splined_shaft(faces, l.small_centre, -0.45, 0.5);
  add_cylinder(faces, l.small_centre, 0.22, -0.2, -0.1, kSmallGear, 0.145);
  // A flanged bush: collar against the gear, then the sleeve.
  add_cylinder(faces, l.small_centre, 0.24, 0.1, 0.15, kBush, 0.145);
  add_cylinder(faces, l.small_centre, 0.19, 0.15, 0.34, kBush, 0.145);

  add_extrusion(faces, {sector(0.24, 0.58, radians(15.0), radians(105.0)), {bore}}, 0.1, 0.18,
                at(l.large_centre), kCam);
}

// The upright rack right of the small gear, and the piston it carries on top.
void add_rack_and_piston(std::vector<Face>& faces, const Layout& l) {
  Placement rack_place;
  rack_place.x_axis = {0.0, 1.0, 0.0};
  rack_place.y_axis = {-1.0, 0.0, 0.0};
  rack_place.origin = {l.rack_pitch_x, 0.0, 0.0};
  // The small gear's teeth lie every 30 degrees from its first at 150, so one points straight
  // at the rack, level with the gear's centre; the rack has a gap there.
  const double first_tooth = l.small_centre.y + kPi * kModule / 2.0;
  add_extrusion(faces, {rack(-1.2, l.rack_top, kModule, first_tooth, 0.2), {}}, -0.08, 0.08,
                rack_place, kRack);

  // Skirt, two ring grooves and the crown, along the piston's upright axis.
  const double x = l.rack_pitch_x + 0.13;
  const double top = l.rack_top;
  const double radius = 0.28;
  const double groove = 0.25;
  const double stages[][3] = {{top, top + 0.36, radius},       {top + 0.36, top + 0.4, groove},
                              {top + 0.4, top + 0.46, radius}, {top + 0.46, top + 0.5, groove},
                              {top + 0.5, top + 0.6, radius}};
  for (const auto& stage : stages) {
    add_extrusion(faces, {circle({0.0, 0.0}, stage[2], kRoundCorners), {}}, stage[0], stage[1],
                  standing_along_y({x, 0.0, 0.0}), kPiston);
  }
  // The gudgeon pin crosses the skirt front to back and stands proud of it on both sides.
  add_cylinder(faces, {x, top + 0.17}, 0.06, -0.33, 0.33, kPin, 0.03);
}

// The upright channel at the left, open toward the viewer, its slider, and the connecting
// rod from the slider up to the crank pin on the large gear.
void add_slide_and_rod(std::vector<Face>& faces, const Layout& l) {
  add_extrusion(faces, {channel_section(0.32, 0.22, 0.05), {}}, -1.15, 0.3,
                standing_along_y({l.channel_x, 0.0, -0.12}), kChannel);
  add_extrusion(faces, {rectangle(-0.11, -0.1, 0.11, 0.1), {}}, -0.07, 0.1, at(l.slider), kPin);

  // Two eyes joined by a thinner web, laid along the rod.
  const Vec2 along = l.crank - l.slider;
  const double length = std::sqrt(along.x * along.x + along.y * along.y);
  Placement rod_place;
  rod_place.x_axis = {along.x / length, along.y / length, 0.0};
  rod_place.y_axis = {-along.y / length, along.x / length, 0.0};
  rod_place.origin = {l.slider.x, l.slider.y, 0.0};
  add_extrusion(faces, {circle({0.0, 0.0}, 0.1, kRoundCorners), {circle({0.0, 0.0}, 0.05, 32)}},
                0.19, 0.27, rod_place, kRod);
  add_extrusion(faces,
                {circle({length, 0.0}, 0.13, kRoundCorners), {circle({length, 0.0}, 0.065, 32)}},
                0.19, 0.27, rod_place, kRod);
  add_extrusion(faces,
                {{{0.07, -0.05}, {length - 0.09, -0.075}, {length - 0.09, 0.075}, {0.07, 0.05}}, {}},
                0.205, 0.255, rod_place, kRod);
  add_cylinder(faces, l.slider, 0.05, 0.1, 0.3, kPin);
  add_cylinder(faces, l.crank, 0.065, 0.1, 0.3, kPin);
}

// A flange with six bolt holes and a hub, free at the upper left.
void add_flange(std::vector<Face>& faces, const Layout& l) {
  Region flange{circle({0.0, 0.0}, 0.3, 64), {circle({0.0, 0.0}, 0.08, 32)}};
  for (int k = 0; k < 6; ++k) {
    const double a = 2.0 * kPi * k / 6;
    flange.holes.push_back(circle({0.215 * fixed_cos(a), 0.215 * fixed_sin(a)}, 0.04, 24));
  }
  add_extrusion(faces, flange, -0.1, 0.0, at(l.flange_centre), kFlange);
  add_cylinder(faces, l.flange_centre, 0.14, 0.0, 0.14, kFlange, 0.08);
}

}  // namespace

std::vector<Face> machine_parts() {
  const Layout layout = lay_out();
  std::vector<Face> faces;
  add_gear_train(faces, layout);
  add_rack_and_piston(faces, layout);
  add_slide_and_rod(faces, layout);
  add_flange(faces, layout);
  return faces;
}

}  // namespace render_frames
