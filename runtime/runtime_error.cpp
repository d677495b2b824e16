/*
 * Each raise function throws a RuntimeError whose message joins its classic number and text.
 */
#include "runtime/runtime_error.h"

#include <cstdio>

namespace rt {

// Error number 6 with "Overflow" reads "Run-time error '6': Overflow".
RuntimeError::RuntimeError(std::int32_t number, const std::string& description)
    : std::runtime_error("Run-time error '" + std::to_string(number) + "': " + description),
      number_(number) {}

void raise_overflow() { throw RuntimeError(6, "Overflow"); }

void raise_division_by_zero() { throw RuntimeError(11, "Division by zero"); }

void raise_subscript_out_of_range() { throw RuntimeError(9, "Subscript out of range"); }

void raise_floating_point_error(FloatingPointFault fault) {
  // An overflowing float result shares error 6 with integer overflow; an invalid one becomes error
  // 5.
  if (fault == FloatingPointFault::Overflow) raise_overflow();
  throw RuntimeError(5, "Invalid procedure call or argument");
}

void raise_failed_call(std::int32_t status, const char* object, const char* member) {
  char hex[16];
  // The status's 32 bits print as eight hex digits, so status -1 shows as FFFFFFFF; the error
  // number is the status itself.
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(status));
  throw RuntimeError(status, std::string("Method '") + member + "' of object '" + object +
                                 "' failed (status 0x" + hex + ")");
}

}  // namespace rt
