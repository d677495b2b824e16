// Texts: strings of 16-bit characters, as typed characters come to the handlers.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/variant.h"

namespace rt {

// A text of 16-bit character units. Short texts live inside the object: no allocation.
class Text {
 public:
  Text(const char16_t* units) : units_(units) {}  // NOLINT: literals read as texts
  explicit Text(std::u16string units) : units_(std::move(units)) {}

  // Equal character for character: no folding of case or width.
  friend Truth operator==(const Text& a, const Text& b) { return Truth(a.units_ == b.units_); }

 private:
  std::u16string units_;
};

// The one-character text of a character code. The code is taken as one 16-bit unit, so
// a negative code gives a unit from 0x8000 up and never an ASCII character.
Text chr(std::int32_t code);

}  // namespace rt
