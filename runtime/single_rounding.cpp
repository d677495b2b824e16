#include "runtime/single_rounding.h"

#include <cmath>

#include "runtime/runtime_error.h"

namespace rt {

float round_to_single(double exact) {
  // Under round-to-nearest a conversion that overflows gives an infinity and an invalid
  // operation gives a NaN, so the result itself tells what the status flags would.
  const float single = static_cast<float>(exact);
  if (std::isnan(single)) raise_floating_point_error(FloatingPointFault::Invalid);
  if (std::isinf(single)) raise_floating_point_error(FloatingPointFault::Overflow);
  return single;
}

}  // namespace rt
