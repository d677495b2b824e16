/*
 * Checks how many rounds a CountingLoop from 0 by 1 runs for bounds of each Variant kind. start
 * says whether a first round runs; step advances the counter and says whether another round
 * follows.
 */
#include <gtest/gtest.h>

#include "runtime/counting_loop.h"

namespace {

long rounds_up_to(const rt::Variant& bound) {
  long rounds = 0;
  rt::Variant counter;
  rt::CountingLoop loop;
  for (bool more = loop.start(counter, 0_i16, bound, 1_i16); more; more = loop.step(counter)) {
    if (++rounds > 2'000'000) break;  // a runaway count fails the check, not by hanging
  }
  return rounds;
}

TEST(CountingLoop, RunsOneRoundForEachWholeNumberUpToTheBound) {
  struct Case {
    const char* what;
    rt::Variant bound;
    long rounds;
  };
  // A fractional bound is used as it is, not rounded. Both 12.5 and 12.999 stop after counter 12,
  // giving 13 rounds, where rounding 12.999 would give 14.
  const Case cases[] = {
      {"start pace, Long 1000000", 1000000_i32, 1000001},
      {"scrub pace, Integer 10000", 10000_i16, 10001},
      {"Single 0", rt::Variant::single(0.0f), 1},
      {"Single 0.999", rt::Variant::single(0.999f), 1},
      {"Single 12.5", rt::Variant::single(12.5f), 13},
      {"Single 12.999", rt::Variant::single(12.999f), 13},
      {"largest pace over the box", rt::Variant::single(13324.775390625f), 13325},
      {"Single below 0", rt::Variant::single(-0.5f), 0},
      {"empty reads as 0", rt::Variant(), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rounds_up_to(c.bound), c.rounds);
  }
}

TEST(CountingLoop, NegativeBoundRunsNoRound) {
  rt::Variant counter;
  rt::CountingLoop loop;
  EXPECT_FALSE(loop.start(counter, 0_i16, rt::Variant::single(-3.0f), 1_i16));
}

TEST(CountingLoop, ReadsTheBoundOnceAtStart) {
  rt::Variant bound = 2_i16;
  rt::Variant counter;
  rt::CountingLoop loop;
  int rounds = 0;
  for (bool more = loop.start(counter, 0_i16, bound, 1_i16); more; more = loop.step(counter)) {
    ++rounds;
    bound = 100_i16;  // a change during the count does not stretch it
  }
  // Rounds run for counters 0, 1 and 2 only, even though the bound is raised in every round.
  EXPECT_EQ(rounds, 3);
}

}  // namespace
