/*
 * Makes a one-unit text from the low 16 bits of code; higher bits are dropped.
 */
#include "runtime/text.h"

namespace rt {

Text chr(std::int32_t code) {
  return Text(std::u16string(1, static_cast<char16_t>(code & 0xFFFF)));
}

}  // namespace rt
