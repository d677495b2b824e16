#include "render-frames/outlines.h"

#include <cassert>
#include <cmath>

#include "render-frames/exact_math.h"

namespace render_frames {

namespace {

constexpr double kPressureAngle = radians(20.0);
constexpr int kFlankPoints = 7;
constexpr int kArcPoints = 3;

Vec2 polar(double radius, double angle) {
  return {radius * fixed_cos(angle), radius * fixed_sin(angle)};
}

// Involute function: the angle the involute has turned through at pressure angle a.
double involute(double a) { return fixed_sin(a) / fixed_cos(a) - a; }

// The pressure angle at which the involute of base_radius reaches radius.
double pressure_angle_at(double base_radius, double radius) {
  double low = 0.0;
  double high = kPi / 2.0;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (low + high);
    if (base_radius / fixed_cos(mid) < radius) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return low;
}

void add_arc(Outline& outline, double radius, double from, double to, int inner_points) {
  for (int i = 1; i <= inner_points; ++i) {
    outline.push_back(polar(radius, from + (to - from) * i / (inner_points + 1)));
  }
}

}  // namespace

Outline circle(Vec2 centre, double radius, int corners) {
  Outline outline;
  for (int i = 0; i < corners; ++i) {
    outline.push_back(centre + polar(radius, 2.0 * kPi * i / corners));
  }
  return outline;
}

Outline rectangle(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

double pitch_radius(const GearTeeth& teeth) { return teeth.count * teeth.module / 2.0; }

Outline spur_gear(const GearTeeth& teeth) {
  const double pitch = pitch_radius(teeth);
  const double tip = pitch + teeth.module;
  const double root = pitch - 1.25 * teeth.module;
  const double base = pitch * fixed_cos(kPressureAngle);
  assert(root < base);  // true below 42 teeth: each flank starts with a radial foot
  const double tip_pressure = pressure_angle_at(base, tip);
  // Half the angular thickness of a tooth at the base circle; it narrows up the flank.
  const double base_half = kPi / (2.0 * teeth.count) + involute(kPressureAngle);
  const double step = 2.0 * kPi / teeth.count;

  Outline outline;
  for (int t = 0; t < teeth.count; ++t) {
    const double centre = teeth.phase + step * t;
    outline.push_back(polar(root, centre - base_half));
    for (int i = 0; i < kFlankPoints; ++i) {
      const double a = tip_pressure * i / (kFlankPoints - 1);
      outline.push_back(polar(base / fixed_cos(a), centre - base_half + involute(a)));
    }
    const double tip_half = base_half - involute(tip_pressure);
    add_arc(outline, tip, centre - tip_half, centre + tip_half, kArcPoints);
    for (int i = kFlankPoints - 1; i >= 0; --i) {
      const double a = tip_pressure * i / (kFlankPoints - 1);
      outline.push_back(polar(base / fixed_cos(a), centre + base_half - involute(a)));
    }
    outline.push_back(polar(root, centre + base_half));
    add_arc(outline, root, centre + base_half, centre + step - base_half, kArcPoints);
  }
  return outline;
}

double meshing_phase(const GearTeeth& gear, const GearTeeth& other, double direction) {
  // How far gear's nearest tooth lies past the line of centres, as an angle on gear.
  const double step = 2.0 * kPi / gear.count;
  const double past = gear.phase - direction;
  const double offset = past - step * std::floor(past / step);
  // Rolling at the contact point, an arc on one pitch circle maps to an equal arc the other
  // way round on the other; half a pitch on from that lies the middle of other's tooth.
  return direction + kPi - offset * pitch_radius(gear) / pitch_radius(other) + kPi / other.count;
}

Outline rack(double x0, double x1, double module, double first_tooth, double depth) {
  const double pitch = kPi * module;
  const double slope = fixed_sin(kPressureAngle) / fixed_cos(kPressureAngle);
  const double root = -1.25 * module;
  const double tip = module;
  // Half the width of a tooth at height h above the pitch line.
  auto half_width = [&](double h) { return pitch / 4.0 - h * slope; };

  Outline top{{x0, root}};
  double centre = first_tooth;
  while (centre - half_width(root) > x0) {
    centre -= pitch;
  }
  for (centre += pitch; centre + half_width(root) < x1; centre += pitch) {
    top.push_back({centre - half_width(root), root});
    top.push_back({centre - half_width(tip), tip});
    top.push_back({centre + half_width(tip), tip});
    top.push_back({centre + half_width(root), root});
  }
  top.push_back({x1, root});

  Outline outline{{x0, -depth}, {x1, -depth}};
  outline.insert(outline.end(), top.rbegin(), top.rend());
  return outline;
}

Outline splined_section(int count, double inner_radius, double outer_radius) {
  const double step = 2.0 * kPi / count;
  Outline outline;
  for (int k = 0; k < count; ++k) {
    const double centre = step * k;
    // Straight-sided splines: a little wider at the foot than at the top.
    outline.push_back(polar(inner_radius, centre - 0.25 * step));
    outline.push_back(polar(outer_radius, centre - 0.2 * step));
    outline.push_back(polar(outer_radius, centre + 0.2 * step));
    outline.push_back(polar(inner_radius, centre + 0.25 * step));
    add_arc(outline, inner_radius, centre + 0.25 * step, centre + 0.75 * step, 2);
  }
  return outline;
}

Outline sector(double hub_radius, double lobe_radius, double from, double to) {
  constexpr int kLobePoints = 24;
  constexpr int kHubPoints = 24;
  Outline outline;
  for (int i = 0; i <= kLobePoints; ++i) {
    outline.push_back(polar(lobe_radius, from + (to - from) * i / kLobePoints));
  }
  const double rest = 2.0 * kPi - (to - from);
  for (int i = 0; i <= kHubPoints; ++i) {
    outline.push_back(polar(hub_radius, to + rest * i / kHubPoints));
  }
  return outline;
}

Outline channel_section(double width, double height, double wall) {
  const double h = width / 2.0;
  return {{-h, 0.0},         {h, 0.0},           {h, height},        {h - wall, height},
          {h - wall, wall},  {-h + wall, wall},  {-h + wall, height}, {-h, height}};
}

}  // namespace render_frames
