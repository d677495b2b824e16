// The SDL platform's input arithmetic and click bookkeeping, checked without a display.
#include "runtime/sdl/input_mapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "player/korvane.h"

namespace {

using rt::sdl::button_mask;
using rt::sdl::key_codes_of_text;
using rt::sdl::ScaleAxis;
using rt::sdl::to_user_scale;

// Copies the codes into a vector so EXPECT_EQ can compare them with the case and print both.
std::vector<std::int16_t> codes_of(std::string_view utf8) {
  const rt::sdl::KeyCodes codes = key_codes_of_text(utf8);
  return {codes.begin(), codes.end()};
}

// Reads a 16-bit unit as signed: 0xAC00 becomes -21504 and 0xFFFD becomes -3.
constexpr std::int16_t unit(std::uint16_t bits) { return static_cast<std::int16_t>(bits); }
constexpr std::int16_t kReplacement = unit(0xFFFD);

TEST(KeyCodesOfText, GiveOneCodePerUtf16UnitAndNeverAliasAscii) {
  struct Case {
    const char* name;
    std::string_view utf8;
    std::vector<std::int16_t> codes;
  };
  // A valid four-byte character gives two surrogate units. Each byte of an invalid sequence gives
  // one replacement, so an overlong two-byte form gives two and an encoded surrogate gives three.
  const Case cases[] = {
      {"command character", "+", {'+'}},
      {"space", " ", {' '}},
      {"two characters in one text", "*.", {'*', '.'}},
      {"Latin-1 letter", "\xC3\xA9", {0xE9}},
      {"euro sign", "\xE2\x82\xAC", {0x20AC}},
      {"unit above 0x7FFF reads negative", "\xEA\xB0\x80", {unit(0xAC00)}},
      {"outside the BMP: two surrogates", "\xF0\x9F\x98\x80", {unit(0xD83D), unit(0xDE00)}},
      {"stray byte", "\xFF", {kReplacement}},
      {"overlong slash is not a slash", "\xC0\xAF", {kReplacement, kReplacement}},
      {"cut-off sequence, then ASCII", "\xE2\x82-", {kReplacement, kReplacement, '-'}},
      {"encoded surrogate", "\xED\xA0\x80", {kReplacement, kReplacement, kReplacement}},
      {"above U+10FFFF", "\xF4\x90\x80\x80",
       {kReplacement, kReplacement, kReplacement, kReplacement}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(codes_of(c.utf8), c.codes) << c.name;
  }
}

TEST(KeyCodesOfText, HoldTheLongestTextThatSdlDelivers) {
  // 31 bytes, SDL's limit for one text event: seven characters of four bytes and three letters.
  const std::string_view text =
      "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
      "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80" "abc";
  // Seven four-byte characters give two units each and the three letters one each: 14 + 3 = 17.
  EXPECT_EQ(codes_of(text).size(), 7u * 2 + 3);
}

TEST(ToUserScale, SpansTheInsideUnclampedAndRoundsOnce) {
  // The axes as the window builds them from the form's definition: the picture box has a
  // 2-pixel edge around an inside of 798 x 764 pixels.
  const rt::sdl::UserScale scale = rt::sdl::user_scale_of(korvane::definition());
  // Across, the 798 inside pixels from pixel 2 span 14.882821 units. Down, 25.6 pixels make a
  // unit, so pixel 258 maps to (258 - 2) / 25.6 = 10.
  const ScaleAxis& kAcross = scale.across;
  const ScaleAxis& kDown = scale.down;
  struct Case {
    const char* name;
    const ScaleAxis& axis;
    int pixel;
    float expected;
  };
  // Pixels outside the inside are not clamped: pixel 0 gives -2 / 25.6 = -0.078125 and pixel 1022
  // gives 1020 / 25.6 = 39.84375.
  const Case cases[] = {
      {"inside's left edge", kAcross, 2, 0.0f},
      {"inside's right edge", kAcross, 800, 14.882821f},
      {"halfway across", kAcross, 401, 14.882821f / 2},
      // Float steps, multiplying or dividing first, would give 0x1.0b5e5cp+0 here.
      {"one rounding, to float", kAcross, 58, 0x1.0b5e5ap+0f},
      {"inside's top edge", kDown, 2, 0.0f},
      {"25.6 pixels to a unit", kDown, 258, 10.0f},
      {"inside's bottom edge", kDown, 766, 29.84375f},
      {"on the edge: negative", kDown, 0, -0.078125f},
      {"outside the window while captured", kDown, -254, -10.0f},
      {"below the box", kDown, 1022, 39.84375f},
  };
  for (const Case& c : cases) {
    // Exact equality: each result must be the single rounding of the exact ratio to float.
    EXPECT_EQ(to_user_scale(c.pixel, c.axis), c.expected) << c.name;
  }
}

TEST(ButtonMask, PutsRightBeforeMiddle) {
  // The window system numbers the buttons left 1, middle 2, right 3.
  struct Case {
    std::uint32_t held_bits;
    std::int16_t mask;
  };
  // Held bit 0 (left) gives 1, bit 1 (middle) gives 4 and bit 2 (right) gives 2. Higher bits give
  // nothing, as 0b11000 shows.
  const Case cases[] = {{0, 0}, {0b001, 1}, {0b010, 4}, {0b100, 2}, {0b111, 7}, {0b11000, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(button_mask(c.held_bits), c.mask) << "held bits " << c.held_bits;
  }
}

// The tracker gets the window system's click count with each edge. A press over the box arms it,
// and a press off the box disarms it. A release over the box after an armed single press raises
// Click. A press with count 2 raises DoubleClick at once, and its release raises nothing.
TEST(ClickTracker, TellsClicksAndDoubleClicksFromPressesAndReleases) {
  using rt::sdl::ButtonEffect;
  constexpr ButtonEffect kNone = ButtonEffect::None;
  constexpr ButtonEffect kClick = ButtonEffect::Click;
  constexpr ButtonEffect kDouble = ButtonEffect::DoubleClick;
  enum Edge { Press, Release };
  struct Step {
    Edge edge;
    int clicks;
    bool over_box;
    ButtonEffect raised;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"press and release on the box", {{Press, 1, true, kNone}, {Release, 1, true, kClick}}},
      {"released off the box", {{Press, 1, true, kNone}, {Release, 1, false, kNone}}},
      {"pressed off the box", {{Press, 1, false, kNone}, {Release, 1, true, kNone}}},
      {"a release with no press", {{Release, 1, true, kNone}}},
      {"double click: a click, then the double click at the second press",
       {{Press, 1, true, kNone},
        {Release, 1, true, kClick},
        {Press, 2, true, kDouble},
        {Release, 2, true, kNone}}},
      {"a click after a double click",
       {{Press, 2, true, kDouble},
        {Release, 2, true, kNone},
        {Press, 1, true, kNone},
        {Release, 1, true, kClick}}},
      {"a press off the box forgets an earlier one",
       {{Press, 1, true, kNone}, {Press, 1, false, kNone}, {Release, 1, true, kNone}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh tracker for each case, so every case starts with no press armed.
    rt::sdl::ClickTracker tracker;
    for (const Step& step : c.steps) {
      const ButtonEffect raised = step.edge == Press ? tracker.press(step.clicks, step.over_box)
                                                     : tracker.release(step.clicks, step.over_box);
      EXPECT_EQ(raised, step.raised);
    }
  }
}

}  // namespace
