#include "runtime/sdl/input_mapping.h"

namespace rt::sdl {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads one code point from the front of `text` and drops its bytes; a malformed
// sequence drops a single byte and reads as the replacement character.
char32_t take_code_point(std::string_view& text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;  // below this the sequence is an overlong form
  if (lead < 0x80) {
    text.remove_prefix(1);
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  }
  bool well_formed = length != 0 && text.size() >= length;
  for (std::size_t i = 1; well_formed && i < length; ++i) {
    well_formed = (byte(i) & 0xC0) == 0x80;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  well_formed = well_formed && code >= smallest && code <= 0x10FFFF &&
                !(code >= 0xD800 && code <= 0xDFFF);
  if (!well_formed) {
    text.remove_prefix(1);
    return kReplacementCharacter;
  }
  text.remove_prefix(length);
  return code;
}

}  // namespace

KeyCodes key_codes_of_text(std::string_view utf8) {
  KeyCodes codes;
  utf8 = utf8.substr(0, KeyCodes::kCapacity);
  const auto put = [&](char32_t unit) {
    // Keeps the unit's 16 bits: units from 0x8000 up read as negative codes.
    codes.codes_[codes.count_++] = static_cast<std::int16_t>(static_cast<std::uint16_t>(unit));
  };
  // Every code unit consumes at least one byte of input, so the slots never run out.
  while (!utf8.empty()) {
    const char32_t code = take_code_point(utf8);
    if (code < 0x10000) {
      put(code);
    } else {
      put(0xD800 + ((code - 0x10000) >> 10));
      put(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return codes;
}

UserScale user_scale_of(const FormDefinition& definition) {
  const int box_width = definition.picture_box_width / kTwipsPerPixel;
  const int box_height = definition.picture_box_height / kTwipsPerPixel;
  return {.across = {kEdgeWidth, box_width - 2 * kEdgeWidth, definition.scale_width},
          .down = {kEdgeWidth, box_height - 2 * kEdgeWidth, definition.scale_height}};
}

float to_user_scale(int pixel, const ScaleAxis& axis) {
  const double position = pixel - axis.edge;
  return static_cast<float>(position * double{axis.extent} / axis.inside_pixels);
}

std::int16_t button_mask(std::uint32_t held_button_bits) {
  constexpr std::uint32_t kLeftBit = 1u << 0, kMiddleBit = 1u << 1, kRightBit = 1u << 2;
  std::int16_t mask = 0;
  if (held_button_bits & kLeftBit) mask |= 1;
  if (held_button_bits & kRightBit) mask |= 2;
  if (held_button_bits & kMiddleBit) mask |= 4;
  return mask;
}

std::int16_t shift_mask(const HeldModifiers& held) {
  std::int16_t mask = 0;
  if (held.shift) mask |= 1;
  if (held.ctrl) mask |= 2;
  if (held.alt) mask |= 4;
  return mask;
}

ButtonEffect ClickTracker::press(int clicks, bool over_box) {
  if (clicks >= 2) {
    pressed_on_box_ = false;
    return ButtonEffect::DoubleClick;
  }
  pressed_on_box_ = over_box;
  return ButtonEffect::None;
}

ButtonEffect ClickTracker::release(int clicks, bool over_box) {
  const bool click = pressed_on_box_ && clicks == 1 && over_box;
  pressed_on_box_ = false;
  return click ? ButtonEffect::Click : ButtonEffect::None;
}

}  // namespace rt::sdl
