// Variant numbers: the tagged numbers that every form variable holds.
#pragma once

#include <cstdint>

namespace rt {

// The kinds a Variant number can hold. Empty reads as 0 in every sum and test.
enum class VariantKind : std::uint8_t { Empty, Integer, Long, Single, Double };

// A truth value as the runtime's tests give it: 16 bits, -1 for true, 0 for false.
// Joins with & and | evaluate both sides, so a test never short-cuts another.
class Truth {
 public:
  constexpr explicit Truth(bool value) : bits_(value ? -1 : 0) {}
  constexpr explicit operator bool() const { return bits_ != 0; }
  constexpr std::int16_t bits() const { return bits_; }
  friend constexpr Truth operator&(Truth a, Truth b) { return Truth(a.bits_ & b.bits_); }
  friend constexpr Truth operator|(Truth a, Truth b) { return Truth(a.bits_ | b.bits_); }

 private:
  constexpr explicit Truth(int bits) : bits_(static_cast<std::int16_t>(bits)) {}
  std::int16_t bits_;
};

// A number whose kind travels with it: empty, a 16-bit integer ("Integer"), a 32-bit
// integer ("Long"), a 32-bit float ("Single"), or a 64-bit float ("Double", the kind a
// Long result widens to). Assignment carries value and kind; nothing allocates.
class Variant {
 public:
  constexpr Variant() = default;

  static constexpr Variant integer(std::int16_t value) { return Variant(VariantKind::Integer, value); }
  static constexpr Variant long_integer(std::int32_t value) { return Variant(VariantKind::Long, value); }
  static constexpr Variant single(float value) { return Variant(VariantKind::Single, value); }
  static constexpr Variant double_float(double value) { return Variant(VariantKind::Double, value); }

  constexpr VariantKind kind() const { return kind_; }
  constexpr bool is_empty() const { return kind_ == VariantKind::Empty; }
  // The value as a double; every kind converts exactly, and empty gives 0.
  constexpr double value() const { return value_; }

  // Rounds to the nearest 32-bit integer, halves to even; raises Overflow when out of range.
  std::int32_t to_long() const;

  friend Variant operator+(const Variant& a, const Variant& b);
  friend Variant operator-(const Variant& a, const Variant& b);
  friend Variant operator*(const Variant& a, const Variant& b);
  // Remainder of the two operands rounded to integers; its sign follows the dividend.
  // Raises Division by zero for a zero divisor.
  friend Variant operator%(const Variant& a, const Variant& b);
  friend Variant operator-(const Variant& a);

  friend Truth operator==(const Variant& a, const Variant& b);
  friend Truth operator!=(const Variant& a, const Variant& b);
  friend Truth operator>=(const Variant& a, const Variant& b);

 private:
  constexpr Variant(VariantKind kind, double value) : kind_(kind), value_(value) {}

  VariantKind kind_ = VariantKind::Empty;
  double value_ = 0.0;
};

}  // namespace rt

// Literals for the constants of the program: 16-bit (1_i16) and 32-bit (1000000_i32).
constexpr rt::Variant operator""_i16(unsigned long long value) {
  return rt::Variant::integer(static_cast<std::int16_t>(value));
}
constexpr rt::Variant operator""_i32(unsigned long long value) {
  return rt::Variant::long_integer(static_cast<std::int32_t>(value));
}
