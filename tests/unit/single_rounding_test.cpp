/*
 * Checks that rt::round_to_single narrows a double to a float with one rounding to the nearest
 * value, and that it raises rt::RuntimeError where the result would leave the float range or the
 * input is not finite.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <optional>

#include "runtime/runtime_error.h"
#include "runtime/single_rounding.h"

namespace {

TEST(SingleRounding, RoundsOnceAndRaisesWhereTheFloatWouldOverflow) {
  struct Case {
    const char* what;
    double exact;
    std::optional<float> rounded;  // nothing: the floating-point error
  };
  const Case cases[] = {
      {"exact", 0.091552734375, 0.091552734375f},
      {"largest float", FLT_MAX, FLT_MAX},
      {"just below halfway to 2^128 rounds down", 0x1.fffffefffffffp127, FLT_MAX},
      {"halfway to 2^128 overflows", 0x1.ffffffp127, std::nullopt},
      {"negative, halfway", -0x1.ffffffp127, std::nullopt},
      {"infinity", std::numeric_limits<double>::infinity(), std::nullopt},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.rounded) {
      EXPECT_EQ(rt::round_to_single(c.exact), *c.rounded);
    } else {
      EXPECT_THROW(rt::round_to_single(c.exact), rt::RuntimeError);
    }
  }
}

}  // namespace
