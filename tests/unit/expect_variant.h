// Checks a Variant number's kind and value together.
#pragma once

#include <gtest/gtest.h>

#include "runtime/variant.h"

// Readable names, so that a kind mismatch prints words; "?" covers a value outside the
// enumerators.
inline const char* kind_name(rt::VariantKind kind) {
  switch (kind) {
    case rt::VariantKind::Empty: return "Empty";
    case rt::VariantKind::Integer: return "Integer";
    case rt::VariantKind::Long: return "Long";
    case rt::VariantKind::Single: return "Single";
    case rt::VariantKind::Double: return "Double";
  }
  return "?";
}

inline void expect_variant(const rt::Variant& v, rt::VariantKind kind, double value) {
  EXPECT_STREQ(kind_name(v.kind()), kind_name(kind));
  // Exact comparison: the stored number must equal the expected double bit for bit.
  EXPECT_EQ(v.value(), value);
}

// An Empty variant holds the value 0.
inline void expect_empty(const rt::Variant& v) { expect_variant(v, rt::VariantKind::Empty, 0); }
