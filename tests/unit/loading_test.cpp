/*
 * Checks what Form_Activate does before and at the start of its playback loop: it shows frame 0,
 * runs kLoadingPasses pump passes, stores the start values, and lets input from those passes carry
 * into the loop. Each test builds a fresh Player, schedules actions by pump pass number with
 * at_pass, and runs until after_loop_pass(n), the pump pass that ends loop pass n. Passes 3, 5, 6
 * and 8 fall within loading, as these tests rely on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/program_end.h"
#include "tests/unit/expect_variant.h"
#include "tests/unit/player_fixture.h"

namespace {

using K = rt::VariantKind;

TEST(Loading, ShowsFrameZeroFirstThenPumpsOnceAfterEachFurtherFrame) {
  Player player;
  player.run_until(after_loop_pass(1));

  // For kLoadingPasses of 3 this would read show 0, pump, pump, pump, show 1, pump.
  std::vector<std::string> expected = {"show 0"};
  for (int i = 0; i < kLoadingPasses; ++i) expected.push_back("pump");
  expected.push_back("show 1");  // the loop's first pass, with no pump pass before it
  expected.push_back("pump");
  EXPECT_EQ(player.platform.trace, expected);
}

TEST(Loading, StoresTheStartValuesWithTheirKinds) {
  Player player;
  player.run_until(after_loop_pass(1));
  const korvane& f = player.form;
  expect_variant(f.n, K::Integer, 1);
  expect_variant(f.k, K::Long, 1000000);
  expect_variant(f.hl, K::Integer, 0);
  expect_variant(f.v1, K::Integer, 23);
  expect_variant(f.v2, K::Integer, 24);
  expect_variant(f.l, K::Integer, 1);
  // These must still be empty Variants, not a zero of any kind.
  for (const rt::Variant* untouched : {&f.m, &f.mm, &f.nm, &f.n1, &f.mm1, &f.m1, &f.yyy}) {
    expect_empty(*untouched);
  }
}

// What input during loading leaves once the start values are stored, seen at the end of
// the first loop pass: the loop always starts at frame 1, forward, at the start pace.
TEST(Loading, InputDuringLoadingLeavesOnlyTheMouseModeAndTheLastScrubY) {
  // input pairs a pump pass number with the action run in it; check holds what differs per case,
  // while the loop below checks what every case shares.
  struct Case {
    const char* what;
    std::vector<std::pair<int, scripted::ScriptedPlatform::Action>> input;
    std::function<void(const korvane&)> check;
  };
  // The key at pass 3 comes before the click at 5, so its code is what the click saves; clicks at
  // 5 and 8 are separate events, so the second switches the mode back.
  const Case cases[] = {
      {"a command key has no effect",
       {{5, [](rt::PictureBoxEvents& e) { press(e, u'-'); }}},
       [](const korvane& f) { expect_empty(f.nm); }},
      {"a movement in speed mode has no effect",
       {{5, [](rt::PictureBoxEvents& e) { move(e, 1.0f, 1.0f); }}},
       [](const korvane& f) { expect_empty(f.yyy); }},
      {"a click starts play in scrub mode, saving the empty run state",
       {{5, [](rt::PictureBoxEvents& e) { e.on_click(); }}},
       [](const korvane& f) {
         // The click copies the run state as it stands during loading, before any start value
         // exists, so each copy is empty.
         expect_variant(f.nm, K::Integer, 1);
         expect_empty(f.n1);
         expect_empty(f.mm1);
         expect_empty(f.m1);
       }},
      {"a key and then a click save the key's code",
       {{3, [](rt::PictureBoxEvents& e) { press(e, u'+'); }},
        {5, [](rt::PictureBoxEvents& e) { e.on_click(); }}},
       [](const korvane& f) { expect_variant(f.n1, K::Integer, 3); }},
      {"two separate clicks start play in speed mode",
       {{5, [](rt::PictureBoxEvents& e) { e.on_click(); }},
        {8, [](rt::PictureBoxEvents& e) { e.on_click(); }}},
       [](const korvane& f) { expect_variant(f.nm, K::Integer, 0); }},
      {"a scrub movement leaves its Y",
       {{5, [](rt::PictureBoxEvents& e) { e.on_click(); }},
        {6, [](rt::PictureBoxEvents& e) { move(e, 2.0f, 10.5f); }}},
       [](const korvane& f) { expect_variant(f.yyy, K::Single, 10.5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    // Every action is registered before the run starts.
    for (const auto& [pass, action] : c.input) player.platform.at_pass(pass, action);
    player.run_until(after_loop_pass(1));
    const korvane& f = player.form;
    // Whatever happened in loading, loop pass 1 shows frame 1 with n and k at their start values,
    // and m and mm must still be empty.
    EXPECT_EQ(player.shown_by_loop_pass(1), 1);
    expect_variant(f.n, K::Integer, 1);
    expect_variant(f.k, K::Long, 1000000);
    expect_empty(f.m);
    expect_empty(f.mm);
    c.check(f);
  }
}

TEST(Loading, EscapeOrDoubleClickEndsTheProgramBeforeTheLoopStarts) {
  const std::function<void(rt::PictureBoxEvents&)> endings[] = {
      [](rt::PictureBoxEvents& e) { press(e, u'\x1b'); },
      [](rt::PictureBoxEvents& e) { e.on_double_click(); },
  };
  for (const auto& ending : endings) {
    Player player;
    player.platform.at_pass(5, ending);
    // The ending throws rt::ProgramEnd out of Form_Activate itself, so the pass count stops at 5,
    // only frame 0 was ever shown, and n never got its start value.
    EXPECT_THROW(player.form.Form_Activate(), rt::ProgramEnd);
    EXPECT_EQ(player.platform.passes, 5);
    EXPECT_EQ(player.platform.trace.back(), "hide");
    EXPECT_EQ(player.platform.shown, std::vector<int>{0});
    expect_empty(player.form.n);
  }
}

TEST(Loading, AClickDuringLoadingIsUndoneByTheNextClickDuringPlay) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, scripted::ScriptedPlatform::Action>> loading_input;
    // Worked case: with '+' saved as 3, pass 2 steps from frame 1 two frames to 3, and forward
    // play then gives 4 and 5.
    std::vector<int> frames_after_restore;  // loop passes 2, 3, 4
  };
  const Case cases[] = {
      {"an empty saved state stands paused",
       {{5, [](rt::PictureBoxEvents& e) { e.on_click(); }}},
       {1, 1, 1}},
      {"a saved key code is carried out",
       {{3, [](rt::PictureBoxEvents& e) { press(e, u'+'); }},
        {5, [](rt::PictureBoxEvents& e) { e.on_click(); }}},
       {3, 4, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    for (const auto& [pass, action] : c.loading_input) player.platform.at_pass(pass, action);
    player.without_delay_after_first_pass();
    // This click leaves the mode that the loading click entered and restores the state saved then.
    player.platform.at_pass(after_loop_pass(1), [](rt::PictureBoxEvents& e) { e.on_click(); });
    player.run_until(after_loop_pass(4));
    EXPECT_EQ(player.shown_by_loop_passes(2, 4), c.frames_after_restore);
  }
}

}  // namespace
