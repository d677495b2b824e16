// Gears placed by meshing_phase interlock: teeth meet gaps, and no tooth runs into another.
#include <gtest/gtest.h>

#include "render-frames/exact_math.h"
#include "render-frames/outlines.h"

namespace render_frames {
namespace {

// Even-odd test of p against a closed outline.
bool inside(const Outline& outline, Vec2 p) {
  bool in = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      in = !in;
    }
  }
  return in;
}

// How many corners of other, at offset and drawn a hair smaller (the gears touch exactly at
// the pitch point), lie inside gear.
int corners_inside(const Outline& gear, const Outline& other, Vec2 offset) {
  int count = 0;
  for (Vec2 p : other) {
    count += inside(gear, offset + 0.995 * p) ? 1 : 0;
  }
  return count;
}

TEST(Gears, MeshingPhaseInterlocksTeethAndHalfAToothOffJams) {
  struct Case {
    int teeth;
    int other_teeth;
    double phase;
    double direction_degrees;
  };
  const Case cases[] = {
      {18, 12, 0.0, 0.0},     {18, 12, 0.3, -30.0}, {12, 18, 1.0, 100.0},
      {20, 20, -0.2, 200.0},  {9, 31, 0.05, 45.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.teeth << " and " << c.other_teeth << " teeth toward "
                                    << c.direction_degrees);
    const GearTeeth gear{c.teeth, 0.1, c.phase};
    GearTeeth other{c.other_teeth, 0.1, 0.0};
    const double direction = radians(c.direction_degrees);
    other.phase = meshing_phase(gear, other, direction);
    const double centres = pitch_radius(gear) + pitch_radius(other);
    const Vec2 offset{centres * fixed_cos(direction), centres * fixed_sin(direction)};
    EXPECT_EQ(corners_inside(spur_gear(gear), spur_gear(other), offset), 0);

    other.phase += kPi / other.count;
    EXPECT_GT(corners_inside(spur_gear(gear), spur_gear(other), offset), 0);
  }
}

}  // namespace
}  // namespace render_frames
