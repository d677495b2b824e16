/*
 * Fixes the rt::Variant arithmetic, comparisons and conversions that the player tests rely on:
 * result kinds, widening on overflow, empty read as zero, how mod works, and the error numbers
 * raised. Each arithmetic row builds its Variant inside a lambda, and expect_variant compares both
 * kind and value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "tests/unit/expect_variant.h"

namespace {

using rt::Variant;
using K = rt::VariantKind;

const Variant kEmpty;

// compute is called inside the loop, so each expression runs under its own SCOPED_TRACE.
struct ArithmeticCase {
  const char* what;
  std::function<Variant()> compute;
  K kind;
  double value;
};

TEST(Variant, ArithmeticGivesTheKindsThePlayerReliesOn) {
  // Integer results outside -32768 to 32767 widen to Long (300 × 300 = 90000), Long overflow
  // widens to Double, and Single with Long gives Double. mod rounds its operands to whole numbers
  // first, so Single 2.5 becomes 2 and gives Long 2, and -25 mod 24 is -1.
  const ArithmeticCase cases[] = {
      {"empty + Integer", [] { return kEmpty + 1_i16; }, K::Integer, 1},
      {"empty + empty", [] { return kEmpty + kEmpty; }, K::Integer, 0},
      {"Integer + Integer", [] { return 5_i16 + 23_i16; }, K::Integer, 28},
      {"Integer - Integer", [] { return 1_i16 - 1_i16; }, K::Integer, 0},
      {"Integer * Integer", [] { return 0_i16 * 24_i16; }, K::Integer, 0},
      {"Integer overflow widens to Long", [] { return 32767_i16 + 1_i16; }, K::Long, 32768},
      {"Integer product widens", [] { return 300_i16 * 300_i16; }, K::Long, 90000},
      {"Long + Integer", [] { return 1000000_i32 + 1_i16; }, K::Long, 1000001},
      {"Long overflow widens to Double", [] { return 2147483647_i32 + 1_i16; }, K::Double, 2147483648.0},
      {"Single * Integer", [] { return Variant::single(1.5f) * 2_i16; }, K::Single, 3},
      {"Single + Long", [] { return Variant::single(0.5f) + 1_i32; }, K::Double, 1.5},
      {"negation", [] { return -1_i16; }, K::Integer, -1},
      {"Integer mod Integer", [] { return (23_i16 + 23_i16) % 24_i16; }, K::Integer, 22},
      {"empty mod Integer", [] { return kEmpty % 24_i16; }, K::Integer, 0},
      {"mod keeps the dividend's sign", [] { return -25_i16 % 24_i16; }, K::Integer, -1},
      {"mod of a Long", [] { return 1000000_i32 % 24_i16; }, K::Long, 16},
      {"mod rounds halves to even", [] { return Variant::single(2.5f) % 24_i16; }, K::Long, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expect_variant(c.compute(), c.kind, c.value);
  }
}

TEST(Variant, TestsReadEmptyAsZeroAndGiveSixteenBitTruth) {
  struct Case {
    const char* what;
    rt::Truth truth;
    bool expected;
  };
  // Empty compares as 0; true is -1 and false is 0, so & and | act on those bits.
  const Case cases[] = {
      {"empty = 0", kEmpty == 0_i16, true},
      {"empty = 1", kEmpty == 1_i16, false},
      {"empty <> 0", kEmpty != 0_i16, false},
      {"Integer = Long", 24_i16 == 24_i32, true},
      {"Single >= empty", Variant::single(0.0f) >= kEmpty, true},
      {"negative Single >= empty", Variant::single(-0.0390625f) >= kEmpty, false},
      {"Single >= Single, equal", Variant::single(3.25f) >= Variant::single(3.25f), true},
      {"and of true and false", (1_i16 != 0_i16) & (kEmpty == 1_i16), false},
      {"or of false and true", (1_i16 == 0_i16) | (kEmpty == 0_i16), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(static_cast<bool>(c.truth), c.expected);
    EXPECT_EQ(c.truth.bits(), c.expected ? -1 : 0);
  }
}

TEST(Variant, ConversionToLongRoundsHalvesToEvenAndRaisesOverflow) {
  EXPECT_EQ(Variant::single(2.5f).to_long(), 2);
  EXPECT_EQ(Variant::single(3.5f).to_long(), 4);
  EXPECT_EQ(kEmpty.to_long(), 0);
  EXPECT_EQ((23_i16 + 0_i16 * 24_i16).to_long(), 23);
  try {
    (void)Variant::double_float(3e9).to_long();
    FAIL() << "no error raised";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), 6);
  }
}

TEST(Variant, ModByZeroRaisesDivisionByZero) {
  try {
    (void)(1_i16 % kEmpty);
    FAIL() << "no error raised";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), 11);
    EXPECT_STREQ(e.what(), "Run-time error '11': Division by zero");
  }
}

}  // namespace
