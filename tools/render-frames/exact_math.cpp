#include "render-frames/exact_math.h"

#include <cmath>

namespace render_frames {

double fixed_sin(double x) {
  // Bring x into [-pi, pi], then fold into [-pi/2, pi/2] where the series converges fast.
  const double turns = std::floor(x / (2.0 * kPi) + 0.5);
  x = x - turns * (2.0 * kPi);
  if (x > kPi / 2.0) {
    x = kPi - x;
  } else if (x < -kPi / 2.0) {
    x = -kPi - x;
  }
  // Taylor series to x^19 in nested form: x (1 - x^2/(2*3) (1 - x^2/(4*5) (1 - ...))).
  const double x2 = x * x;
  double nested = 1.0;
  for (int n = 19; n >= 3; n -= 2) {
    nested = 1.0 - x2 / (n * (n - 1)) * nested;
  }
  return x * nested;
}

double fixed_cos(double x) { return fixed_sin(x + kPi / 2.0); }

Turn fifteen_degree_turn(int steps) {
  const double r2 = std::sqrt(2.0);
  const double r3 = std::sqrt(3.0);
  const double r6 = std::sqrt(6.0);
  // sin of 0, 15, ..., 90 degrees; the other quadrants follow by symmetry.
  const double first_quadrant[7] = {0.0, (r6 - r2) / 4.0, 0.5, r2 / 2.0, r3 / 2.0, (r6 + r2) / 4.0, 1.0};
  auto sine = [&](int k) {
    k = ((k % 24) + 24) % 24;
    const double sign = k < 12 ? 1.0 : -1.0;
    k %= 12;
    return sign * (k <= 6 ? first_quadrant[k] : first_quadrant[12 - k]);
  };
  return {sine(steps + 6), sine(steps)};
}

}  // namespace render_frames
