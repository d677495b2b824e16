#include "runtime/single_rounding.h"

#include <cmath>

#include "runtime/runtime_error.h"

namespace rt {

float round_to_single(double exact) {
  // The status a rounding to float would flag: invalid for a NaN, overflow for anything
  // that rounds beyond the largest float (from halfway between it and 2^128 on). Both
  // are tested before converting, since a conversion out of range is not defined.
  constexpr double kFirstOverflow = 0x1.ffffffp127;
  if (std::isnan(exact)) raise_floating_point_error(FloatingPointFault::Invalid);
  if (std::fabs(exact) >= kFirstOverflow) raise_floating_point_error(FloatingPointFault::Overflow);
  return static_cast<float>(exact);
}

}  // namespace rt
