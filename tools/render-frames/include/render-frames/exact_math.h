// Trigonometry that gives the same bits on every machine, independent of the C library.
#pragma once

namespace render_frames {

inline constexpr double kPi = 3.141592653589793238462643383279502884;

// Sine of x radians from a fixed polynomial, accurate to about 1e-15 on any argument
// a scene uses; only +, -, * and / in one fixed order, so the result never varies.
double fixed_sin(double x);

// Cosine of x radians, computed like fixed_sin.
double fixed_cos(double x);

// Radians of an angle in degrees.
constexpr double radians(double degrees) { return degrees * (kPi / 180.0); }

// A rotation angle by its cosine and sine.
struct Turn {
  double cos = 1.0;
  double sin = 0.0;
};

// The turn by 15 degrees times steps, from closed forms such as cos 15 = (sqrt 6 + sqrt 2) / 4,
// so that 90 degrees is exactly edge-on and 180 exactly upside down.
Turn fifteen_degree_turn(int steps);

}  // namespace render_frames
