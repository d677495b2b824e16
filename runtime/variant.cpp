#include "runtime/variant.h"

#include <cmath>
#include <limits>

#include "runtime/runtime_error.h"

namespace rt {
namespace {

// Empty takes part in arithmetic as the 16-bit integer 0.
VariantKind arithmetic_kind(const Variant& v) {
  return v.is_empty() ? VariantKind::Integer : v.kind();
}

// The kind of a sum, difference or product before any widening on overflow:
// the wider operand wins, and a Single met with a Long becomes a Double.
VariantKind result_kind(const Variant& a, const Variant& b) {
  const VariantKind ka = arithmetic_kind(a);
  const VariantKind kb = arithmetic_kind(b);
  const bool single_and_long = (ka == VariantKind::Single && kb == VariantKind::Long) ||
                               (ka == VariantKind::Long && kb == VariantKind::Single);
  if (single_and_long) return VariantKind::Double;
  return ka > kb ? ka : kb;
}

// Stores an exact result in the given kind, widening an integer that does not fit
// rather than wrapping it.
Variant make(VariantKind kind, double exact) {
  switch (kind) {
    case VariantKind::Empty:
    case VariantKind::Integer:
      if (exact >= std::numeric_limits<std::int16_t>::min() &&
          exact <= std::numeric_limits<std::int16_t>::max()) {
        return Variant::integer(static_cast<std::int16_t>(exact));
      }
      [[fallthrough]];
    case VariantKind::Long:
      if (exact >= std::numeric_limits<std::int32_t>::min() &&
          exact <= std::numeric_limits<std::int32_t>::max()) {
        return Variant::long_integer(static_cast<std::int32_t>(exact));
      }
      return Variant::double_float(exact);
    case VariantKind::Single:
      return Variant::single(static_cast<float>(exact));
    case VariantKind::Double:
      break;
  }
  return Variant::double_float(exact);
}

}  // namespace

std::int32_t Variant::to_long() const {
  const double rounded = std::nearbyint(value_);  // the default rounding: halves to even
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max())) {
    raise_overflow();
  }
  return static_cast<std::int32_t>(rounded);
}

Variant operator+(const Variant& a, const Variant& b) { return make(result_kind(a, b), a.value_ + b.value_); }
Variant operator-(const Variant& a, const Variant& b) { return make(result_kind(a, b), a.value_ - b.value_); }
Variant operator*(const Variant& a, const Variant& b) { return make(result_kind(a, b), a.value_ * b.value_); }
Variant operator-(const Variant& a) { return make(arithmetic_kind(a), -a.value_); }

Variant operator%(const Variant& a, const Variant& b) {
  const std::int32_t dividend = a.to_long();
  const std::int32_t divisor = b.to_long();
  if (divisor == 0) raise_division_by_zero();
  const bool both_integer = arithmetic_kind(a) == VariantKind::Integer &&
                            arithmetic_kind(b) == VariantKind::Integer;
  // -2147483648 % -1 traps in hardware; its remainder is 0 all the same.
  const std::int32_t remainder = divisor == -1 ? 0 : dividend % divisor;
  return make(both_integer ? VariantKind::Integer : VariantKind::Long, remainder);
}

Truth operator==(const Variant& a, const Variant& b) { return Truth(a.value_ == b.value_); }
Truth operator!=(const Variant& a, const Variant& b) { return Truth(a.value_ != b.value_); }
Truth operator>=(const Variant& a, const Variant& b) { return Truth(a.value_ >= b.value_); }

}  // namespace rt
