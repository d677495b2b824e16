// The runtime's errors: raised as exceptions that unwind every procedure they leave.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace rt {

// An error raised by the runtime, with its classic number and text. Nothing in the
// program catches it; it reaches the top, where it is reported once.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(std::int32_t number, const std::string& description);
  std::int32_t number() const { return number_; }

 private:
  std::int32_t number_;
};

[[noreturn]] void raise_overflow();
[[noreturn]] void raise_division_by_zero();
[[noreturn]] void raise_subscript_out_of_range();

// The floating-point error: a 32-bit float result that overflowed, or one that is invalid.
enum class FloatingPointFault { Overflow, Invalid };
[[noreturn]] void raise_floating_point_error(FloatingPointFault fault);

// Raises the error for a call into a control that reported the failure status `status`.
[[noreturn]] void raise_failed_call(std::int32_t status, const char* object, const char* member);

// A call into a control reports a negative status when it fails; raises the error for it.
inline void check_call(std::int32_t status, const char* object, const char* member) {
  if (status < 0) raise_failed_call(status, object, member);
}

}  // namespace rt
