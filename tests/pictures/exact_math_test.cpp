// The fixed trigonometry agrees with the true values, and the frame turns are exact.
#include <cmath>

#include <gtest/gtest.h>

#include "render-frames/exact_math.h"

namespace render_frames {
namespace {

TEST(FixedTrigonometry, MatchesSineAndCosineOverSeveralTurns) {
  // The angles take in both signs and reach 20 radians, over three turns, so any reduction of the
  // argument to a basic range is exercised as well.
  const double angles[] = {0.0, 0.3, 1.0, kPi / 2.0, 2.5, kPi, -3.0, 4.0, -5.5, 7.0, 20.0};
  for (double a : angles) {
    EXPECT_NEAR(fixed_sin(a), std::sin(a), 1e-14) << a;
    EXPECT_NEAR(fixed_cos(a), std::cos(a), 1e-14) << a;
  }
}

TEST(FixedTrigonometry, FifteenDegreeTurnsAreExactAtQuartersAndRightElsewhere) {
  struct Quarter {
    int steps;
    double cos;
    double sin;
  };
  // Quarter turns must come out exactly, since EXPECT_EQ allows no error; 24 steps checks a full
  // turn and -6 a negative one.
  const Quarter quarters[] = {{0, 1.0, 0.0}, {6, 0.0, 1.0}, {12, -1.0, 0.0}, {18, 0.0, -1.0},
                              {24, 1.0, 0.0}, {-6, 0.0, -1.0}};
  for (const Quarter& q : quarters) {
    const Turn t = fifteen_degree_turn(q.steps);
    EXPECT_EQ(t.cos, q.cos) << q.steps;
    EXPECT_EQ(t.sin, q.sin) << q.steps;
  }
  // The other steps of one turn need only agree with the library to 1e-15.
  for (int steps = 0; steps < 24; ++steps) {
    const Turn t = fifteen_degree_turn(steps);
    EXPECT_NEAR(t.cos, std::cos(radians(15.0 * steps)), 1e-15) << steps;
    EXPECT_NEAR(t.sin, std::sin(radians(15.0 * steps)), 1e-15) << steps;
  }
}

}  // namespace
}  // namespace render_frames
