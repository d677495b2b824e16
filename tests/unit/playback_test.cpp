/*
 * Checks single loop passes: run_one_pass plants l, n, m and mm in the pump pass after loop pass
 * 1, so loop pass 2 starts from exactly that state, and the tests then read the frame it showed
 * and what it left in the form. Delay is removed after the first pass by a negative Single k,
 * except in the pacing test, which stores k itself and reads the rounds that the scripted platform
 * counted before each pump pass. Frames run from 0 to 23 and wrap both ways. The last tests cover
 * a paused pass's trace, several codes in one pump pass, and errors raised while showing a
 * picture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "tests/unit/expect_variant.h"
#include "tests/unit/player_fixture.h"

namespace {

using rt::Variant;

// A default-built Variant is empty, for a value that must be empty rather than 0.
const Variant kEmpty;

// The state at the start of a loop pass; Variant() stands for empty.
struct PassStart {
  // l is stored as an Integer; n, m and mm go in as given, so their kinds, empty included, reach
  // the loop.
  int l;
  Variant n, m, mm;
};

// Puts `start` in place at the end of the first loop pass and runs the second.
Player run_one_pass(const PassStart& start) {
  Player player;
  player.without_delay_after_first_pass();
  // Registered after the delay action for the same pass, and it sets no k, so both take effect
  // before pass 2.
  player.platform.at_pass(after_loop_pass(1), [&player, start](rt::PictureBoxEvents&) {
    korvane& f = player.form;
    f.l = Variant::integer(static_cast<std::int16_t>(start.l));
    f.n = start.n;
    f.m = start.m;
    f.mm = start.mm;
  });
  player.run_until(after_loop_pass(2));
  return player;
}

TEST(Playback, OnePassActsOnTheCommandAndTheRunState) {
  struct Case {
    const char* what;
    PassStart start;
    int shown;
    int n_after, m_after, mm_after;
  };
  // Worked cases: -1 from frame 10 moves back two frames to 8 and leaves backward play (n 1, m 1,
  // mm 0); 3 moves to 12 in forward play; -2 and 2 step one frame only when both m and mm are 0,
  // and otherwise they just pause; -1 on frame 1 gives 23 and 3 on 23 gives 1.
  const Case cases[] = {
      {"-1 in forward play steps back twice", {10, -1_i16, 0_i16, 1_i16}, 8, 1, 1, 0},
      {"-1 in backward play steps back twice", {10, -1_i16, 1_i16, 0_i16}, 8, 1, 1, 0},
      {"3 in backward play steps forward twice", {10, 3_i16, 1_i16, 0_i16}, 12, 1, 0, 1},
      {"3 paused steps forward twice", {10, 3_i16, 0_i16, 0_i16}, 12, 1, 0, 1},
      {"-2 paused steps back", {10, -2_i16, 0_i16, 0_i16}, 9, 0, 0, 0},
      {"-2 in backward play only pauses", {10, -2_i16, 1_i16, 0_i16}, 10, 0, 0, 0},
      {"-2 in forward play only pauses", {10, -2_i16, 0_i16, 1_i16}, 10, 0, 0, 0},
      {"2 paused steps forward", {10, 2_i16, 0_i16, 0_i16}, 11, 0, 0, 0},
      {"2 in backward play only pauses", {10, 2_i16, 1_i16, 0_i16}, 10, 0, 0, 0},
      {"2 in forward play only pauses", {10, 2_i16, 0_i16, 1_i16}, 10, 0, 0, 0},
      {"forward play", {10, 1_i16, 0_i16, 1_i16}, 11, 1, 0, 1},
      {"backward play", {10, 1_i16, 1_i16, 0_i16}, 9, 1, 1, 0},
      {"paused", {10, 0_i16, 0_i16, 0_i16}, 10, 0, 0, 0},
      {"forward play wraps from 23 to 0", {23, 1_i16, 0_i16, 1_i16}, 0, 1, 0, 1},
      {"backward play wraps from 0 to 23", {0, 1_i16, 1_i16, 0_i16}, 23, 1, 1, 0},
      {"-1 on frame 1", {1, -1_i16, 0_i16, 1_i16}, 23, 1, 1, 0},
      {"-1 on frame 0", {0, -1_i16, 0_i16, 1_i16}, 22, 1, 1, 0},
      {"3 on frame 23", {23, 3_i16, 0_i16, 1_i16}, 1, 1, 0, 1},
      {"3 on frame 22", {22, 3_i16, 0_i16, 1_i16}, 0, 1, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player = run_one_pass(c.start);
    EXPECT_EQ(player.shown_by_loop_pass(2), c.shown);
    // l must end up equal to the frame that was shown, as an Integer.
    expect_variant(player.form.l, rt::VariantKind::Integer, c.shown);
    expect_variant(player.form.n, rt::VariantKind::Integer, c.n_after);
    expect_variant(player.form.m, rt::VariantKind::Integer, c.m_after);
    expect_variant(player.form.mm, rt::VariantKind::Integer, c.mm_after);
  }
}

TEST(Playback, EmptyFlagsCountAsZero) {
  struct Case {
    const char* what;
    PassStart start;
    int shown;
  };
  // Empty m and mm count as 0, so -2 and 2 step instead of pausing; an empty n acts as 0 and
  // stands.
  const Case cases[] = {
      {"-2 in start play steps back", {10, -2_i16, kEmpty, kEmpty}, 9},
      {"2 in start play steps forward", {10, 2_i16, kEmpty, kEmpty}, 11},
      {"start play steps forward", {10, 1_i16, kEmpty, kEmpty}, 11},
      {"all empty stands paused", {10, kEmpty, kEmpty, kEmpty}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run_one_pass(c.start).shown_by_loop_pass(2), c.shown);
  }
}

TEST(Playback, StartsAtFrameOneAndComesBackToFrameZeroOnThe24thPass) {
  Player player;
  player.without_delay_after_first_pass();
  player.run_until(after_loop_pass(25));
  std::vector<int> expected = {0};  // shown while loading
  // Loop pass i shows i mod 24: pass 24 shows 0 and pass 25 shows 1.
  for (int i = 1; i <= 25; ++i) expected.push_back(i % 24);
  EXPECT_EQ(player.platform.shown, expected);
}

TEST(Playback, EachPassCountsOneRoundForEachWholeNumberUpToK) {
  struct Case {
    const char* what;
    Variant k;
    std::uint64_t rounds;
  };
  // Rounds run once for each whole number from 0 up to k: 1000000 gives 1000001, Single 12.5 gives
  // 13 (0 to 12), 0.5 gives only 0, and -1 gives none.
  const Case cases[] = {
      {"start pace, Long 1000000", 1000000_i32, 1000001},
      {"scrub pace, Integer 10000", 10000_i16, 10001},
      {"Single 0.5", Variant::single(0.5f), 1},
      {"Single 12.5", Variant::single(12.5f), 13},
      {"Integer -1", -1_i16, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    // A k stored during a pass paces the passes after it.
    player.platform.at_pass(after_loop_pass(1), [&player, &c](rt::PictureBoxEvents&) {
      player.form.k = c.k;
    });
    player.run_until(after_loop_pass(3));
    const auto rounds_before = [&](int pass) {
      return player.platform.rounds_before_pass.at(after_loop_pass(pass) - 1);
    };
    // Loading counts no rounds; pass 1 still runs at the start pace because the new k arrives only
    // in the pump pass that ends it, and passes 2 and 3 both use that k.
    EXPECT_EQ(player.platform.rounds_before_pass.at(kLoadingPasses - 1), 0u) << "while loading";
    EXPECT_EQ(rounds_before(1), 1000001u) << "at the start pace";
    EXPECT_EQ(rounds_before(2), c.rounds);
    EXPECT_EQ(rounds_before(3), c.rounds);
  }
}

TEST(Playback, APausedLoopSetsTheSamePictureAndPumpsEveryPass) {
  Player player = run_one_pass({7, 0_i16, 0_i16, 0_i16});
  // These are pass 2's last two entries: even when paused, the pass sets frame 7 again and pumps.
  const std::vector<std::string> tail(player.platform.trace.end() - 2, player.platform.trace.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"show 7", "pump"}));
}

TEST(Playback, OnlyTheLastCodeOfAPumpPassIsCarriedOut) {
  Player player;
  player.without_delay_after_first_pass();
  // '-' and then ' ' arrive in one pump pass; only the space's 2 takes effect, stepping from frame
  // 1 to 2 and then standing.
  player.type_at_loop_pass(1, u"- ");
  player.run_until(after_loop_pass(3));
  EXPECT_EQ(player.shown_by_loop_pass(2), 2);  // frame 1, one step forward, paused
  EXPECT_EQ(player.shown_by_loop_pass(3), 2);
}

TEST(Playback, ShowErrorsLeaveTheLoop) {
  struct Case {
    const char* what;
    std::function<void(Player&)> break_it;
    std::int32_t error;
  };
  // hl of 1 makes the shown index pass the table's end and gives error 9; set_picture_status makes
  // setting the picture fail, with that status as the error number.
  const Case cases[] = {
      {"a shown index beyond the table", [](Player& p) { p.form.hl = 1_i16; }, 9},
      {"the picture box refusing the picture",
       [](Player& p) { p.platform.set_picture_status = -2147418113; }, -2147418113},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    player.without_delay_after_first_pass();
    player.platform.at_pass(after_loop_pass(1), [&](rt::PictureBoxEvents&) { c.break_it(player); });
    // The stop at pass 3 only ends a loop that keeps running; the error must come in loop pass 2,
    // so the pump count stays at after_loop_pass(1).
    player.platform.stop_at_pass(after_loop_pass(3));
    try {
      player.form.Form_Activate();
      FAIL() << "the loop returned";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), c.error);
    }
    EXPECT_EQ(player.platform.passes, after_loop_pass(1));
    EXPECT_EQ(player.platform.shown.back(), 1);  // the box keeps the last picture set
  }
}

}  // namespace
