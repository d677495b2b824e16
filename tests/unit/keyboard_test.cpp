/*
 * Calls korvane's key and double-click handlers directly on a fresh Player and checks what each
 * handler leaves in the form and in the platform's trace. Each of the four kStates is crossed with
 * every key and with both endings, and a new Player is built per pairing so that no state carries
 * over. The last test runs the scripted loop to show that Escape typed after '-' in the same pump
 * pass ends the program before that code is acted on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "runtime/program_end.h"
#include "runtime/runtime_error.h"
#include "tests/unit/expect_variant.h"
#include "tests/unit/player_fixture.h"

namespace {

using rt::Variant;

// code is passed by reference to Picture1_KeyPress; stored, when set, is the Integer that the test
// expects in n afterwards.
struct KeyCase {
  const char* what;
  std::int16_t code;
  std::optional<std::int16_t> stored;  // nothing: n keeps its value
};

// The last three entries carry 27 or '-' outside the low byte: 27 + 256 has 27 as its low byte.
// Each of them must leave n as it was.
const KeyCase kKeys[] = {
    {"minus", '-', -1},
    {"plus", '+', 3},
    {"comma", ',', 3},
    {"slash", '/', -2},
    {"asterisk", '*', 2},
    {"full stop", '.', 2},
    {"space", ' ', 2},
    {"letter", 'a', std::nullopt},
    {"digit", '0', std::nullopt},
    {"equals", '=', std::nullopt},
    {"Enter", 13, std::nullopt},
    {"Backspace", 8, std::nullopt},
    {"Tab", 9, std::nullopt},
    {"27 in the high byte only", 27 + 256, std::nullopt},
    {"minus in the high byte only", '-' + 256, std::nullopt},
    {"a unit above 0x7FFF ending in a minus", static_cast<std::int16_t>(0x802D), std::nullopt},
};

// The states a key can come in; a key stores the same code in every one of them.
struct State {
  const char* what;
  std::function<void(korvane&)> set;
};

const State kStates[] = {
    {"running", [](korvane& f) { f.n = 1_i16; f.mm = 1_i16; f.m = 0_i16; }},
    {"paused", [](korvane& f) { f.n = 0_i16; f.mm = 0_i16; f.m = 0_i16; }},
    {"with a command pending", [](korvane& f) { f.n = -1_i16; }},
    {"in scrub mode", [](korvane& f) { f.n = 1_i16; f.nm = 1_i16; }},
};

TEST(Keyboard, EachKeyStoresItsCommandFromEveryState) {
  for (const auto& state : kStates) {
    for (const auto& key : kKeys) {
      SCOPED_TRACE(std::string(key.what) + ", " + state.what);
      Player player;
      korvane& form = player.form;
      state.set(form);
      // This copy keeps both kind and value, so the no-store case can be compared exactly.
      const Variant before = form.n;
      std::int16_t code = key.code;
      form.Picture1_KeyPress(code);
      // The handler takes the code by reference and must hand it back unchanged.
      EXPECT_EQ(code, key.code);
      if (key.stored) {
        expect_variant(form.n, rt::VariantKind::Integer, *key.stored);
      } else {
        expect_variant(form.n, before.kind(), before.value());
      }
      // Storing a code must record nothing on the platform; only the endings do.
      EXPECT_TRUE(player.platform.trace.empty());
    }
  }
}

// The two ways out: Escape, and a double click.
const std::function<void(korvane&)> kEndings[] = {
    [](korvane& f) { std::int16_t escape = 27; f.Picture1_KeyPress(escape); },
    [](korvane& f) { f.Picture1_DblClick(); },
};

TEST(Ending, EscapeAndDoubleClickHideTheFormThenEndFromEveryState) {
  for (const auto& state : kStates) {
    for (const auto& ending : kEndings) {
      SCOPED_TRACE(state.what);
      Player player;
      state.set(player.form);
      const Variant n = player.form.n;
      EXPECT_THROW(ending(player.form), rt::ProgramEnd);
      EXPECT_EQ(player.platform.trace, std::vector<std::string>{"hide"});
      expect_variant(player.form.n, n.kind(), n.value());
    }
  }
}

TEST(Ending, AFailingHideRaisesTheErrorInsteadOfEnding) {
  for (const auto& ending : kEndings) {
    Player player;
    // With hide_status set, the hide call fails, so the ending throws rt::RuntimeError with that
    // status and no rt::ProgramEnd.
    player.platform.hide_status = -2147467259;
    try {
      ending(player.form);
      FAIL() << "no error raised";
    } catch (const rt::RuntimeError& e) {
      EXPECT_STREQ(e.what(), "Run-time error '-2147467259': Method 'Hide' of object 'korvane' "
                             "failed (status 0x80004005)");
    }
  }
}

TEST(Ending, EscapeDuringPlayEndsBeforeAPendingCommandIsCarriedOut) {
  Player player;
  // Both keys arrive in the pump pass that ends loop pass 2, so '-' is stored as -1 and Escape
  // then ends the program before pass 3 runs; frame 2 from pass 2 stays the last one shown.
  player.without_delay_after_first_pass();
  player.type_at_loop_pass(2, u"-\x1b");
  EXPECT_THROW(player.form.Form_Activate(), rt::ProgramEnd);
  expect_variant(player.form.n, rt::VariantKind::Integer, -1);
  EXPECT_EQ(player.platform.trace.back(), "hide");
  EXPECT_EQ(player.platform.shown.back(), 2);
}

}  // namespace
