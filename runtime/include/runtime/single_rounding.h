// Rounding an exact result to a 32-bit float, with the float status test.
#pragma once

namespace rt {

// Rounds `exact` once to the nearest 32-bit float. A result that overflows the float
// range, or is not a number, raises the floating-point error; nothing is returned then.
float round_to_single(double exact);

}  // namespace rt
