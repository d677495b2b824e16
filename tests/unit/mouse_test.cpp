#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/runtime_error.h"
#include "tests/unit/expect_variant.h"
#include "tests/unit/player_fixture.h"

namespace {

using K = rt::VariantKind;
using rt::Variant;

constexpr float kRight = 14.882821f;  // the inside's right edge in the box's scale
constexpr float kBottom = 29.84375f;  // its bottom edge

TEST(MouseSwitch, TheFirstClickSavesTheRunStateAndTheNextRestoresIt) {
  Player player;
  korvane& form = player.form;
  form.n = 3_i16;  // a command pending at the click
  form.mm = 1_i16;
  form.Picture1_Click();
  expect_variant(form.nm, K::Integer, 1);
  expect_variant(form.n1, K::Integer, 3);
  expect_variant(form.mm1, K::Integer, 1);
  expect_empty(form.m1);  // an empty flag is saved as empty
  expect_variant(form.n, K::Integer, 3);

  form.n = 2_i16;  // scrubbing and the loop change the run state...
  form.mm = 0_i16;
  form.m = 0_i16;
  form.l = 17_i16;
  form.k = 10000_i16;
  form.Picture1_Click();  // ...and leaving scrub mode puts it back, but not l, k or yyy
  expect_variant(form.nm, K::Integer, 0);
  expect_variant(form.n, K::Integer, 3);
  expect_variant(form.mm, K::Integer, 1);
  expect_empty(form.m);
  expect_variant(form.l, K::Integer, 17);
  expect_variant(form.k, K::Integer, 10000);
  expect_variant(form.n1, K::Integer, 3);  // the copies stay until the next save
}

TEST(MouseSwitch, TwoClicksWithAKeyBetweenUndoTheKeysStateButNotItsSteps) {
  Player player;
  player.without_delay_after_first_pass();
  player.platform.at_pass(after_loop_pass(1), [](rt::PictureBoxEvents& e) { e.on_click(); });
  player.type_at_loop_pass(2, u"-");
  player.platform.at_pass(after_loop_pass(3), [](rt::PictureBoxEvents& e) { e.on_click(); });
  player.run_until(after_loop_pass(5));
  // 1, 2 in start play; "-" gives 0; the click restores start play from there.
  EXPECT_EQ(player.shown_by_loop_passes(2, 5), (std::vector<int>{2, 0, 1, 2}));
  expect_empty(player.form.m);
  expect_empty(player.form.mm);
}

TEST(MouseMove, SpeedModeSetsTheDelayCountFromThePosition) {
  struct Case {
    const char* what;
    float x, y;
    float k;
  };
  const Case cases[] = {
      {"top edge", 7.0f, 0.0f, 0.0f},
      {"left edge", 0.0f, 12.0f, 0.0f},
      {"bottom-right corner of the inside", kRight, kBottom, 13324.775390625f},
      {"left of the inside", -0.0390625f, 10.0f, -11.71875f},
      {"left of and above the inside", -0.0390625f, -0.078125f, 0.091552734375f},
      // Rounding the first product to a float would give 0.19670081f.
      {"rounded once, to the nearest float", 0.055950455f, 0.1171875f, 0.19670083f},
      {"right of and below", 20.0f, 40.0f, 24000.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    player.form.n = 1_i16;
    move(player.form, c.x, c.y, 1, 1);  // a held button and Shift change nothing
    expect_variant(player.form.k, K::Single, c.k);
    expect_variant(player.form.n, K::Integer, 1);
    expect_empty(player.form.yyy);
  }
}

TEST(MouseMove, ScrubModeStepsByTheVerticalDirection) {
  struct Case {
    const char* what;
    Variant yyy;
    float y;
    std::int16_t code;
  };
  const Case cases[] = {
      {"down", Variant::single(10.0f), 10.5f, 2},
      {"up", Variant::single(10.0f), 9.5f, -2},
      {"sideways", Variant::single(10.0f), 10.0f, 2},
      {"first ever, on the inside", Variant(), 0.0f, 2},
      {"first ever, above the inside", Variant(), -0.0390625f, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    player.form.nm = 1_i16;
    player.form.yyy = c.yyy;
    player.form.n = 3_i16;  // a pending command is overwritten
    move(player.form, 5.0f, c.y);
    expect_variant(player.form.k, K::Integer, 10000);
    expect_variant(player.form.n, K::Integer, c.code);
    expect_variant(player.form.yyy, K::Single, c.y);
  }
}

TEST(MouseMove, AFaultyProductRaisesTheFloatingPointErrorAndChangesNothing) {
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  const float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    float x, y;
  };
  const Case cases[] = {
      {"overflow", 3e38f, 3e38f},
      {"infinity times zero", kInf, 0.0f},
      {"not a number", kNaN, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    player.form.k = 1000000_i32;
    player.form.n = 1_i16;
    EXPECT_THROW(move(player.form, c.x, c.y), rt::RuntimeError);
    expect_variant(player.form.k, K::Long, 1000000);
    expect_variant(player.form.n, K::Integer, 1);
    expect_empty(player.form.yyy);
  }
}

// Scrub movements during play: the loop carries out the step on its next pass.
TEST(MouseMove, TheFirstScrubMoveDuringPlayOnlyPausesWhereAFlagIsSet) {
  struct Case {
    const char* what;
    char16_t key_before;  // u'\0' for none
    std::vector<int> shown;  // loop passes 2 to 5
  };
  const Case cases[] = {
      {"start play steps at once", u'\0', {2, 3, 3, 4}},
      {"forward play only pauses", u'+', {3, 3, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    player.without_delay_after_first_pass();
    player.platform.at_pass(after_loop_pass(1), [&c](rt::PictureBoxEvents& e) {
      if (c.key_before != u'\0') press(e, c.key_before);
    });
    player.platform.at_pass(after_loop_pass(2), [](rt::PictureBoxEvents& e) {
      e.on_click();
      move(e, 5.0f, 10.0f);
    });
    player.platform.at_pass(after_loop_pass(4), [](rt::PictureBoxEvents& e) { move(e, 5.0f, 11.0f); });
    player.run_until(after_loop_pass(5));
    EXPECT_EQ(player.shown_by_loop_passes(2, 5), c.shown);
  }
}

TEST(MouseMove, AKeyFollowedByAScrubMoveInOnePumpPassLosesItsCommand) {
  Player player;
  player.without_delay_after_first_pass();
  player.platform.at_pass(after_loop_pass(1), [](rt::PictureBoxEvents& e) {
    e.on_click();
    press(e, u'-');
    move(e, 5.0f, 3.0f);  // down from an empty yyy: one frame forward, then pause
  });
  player.run_until(after_loop_pass(3));
  EXPECT_EQ(player.shown_by_loop_pass(2), 2);
  EXPECT_EQ(player.shown_by_loop_pass(3), 2);
}

}  // namespace
