// The player started where no screen can be reached, or none that it can be driven on.
#include "player_process.h"
#include "refusal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window_test {
namespace {

// The player refuses for want of a display, and says what to do.
std::string expect_no_display(PlayerProcess& player) {
  const std::string report = expect_refusal(player, "korvane: no display: ");
  EXPECT_NE(report.find("xvfb-run"), std::string::npos) << report;
  return report;
}

TEST(WithoutDisplay, ExitsAtOnceWithOneClearLine) {
  struct Case {
    const char* name;
    std::vector<std::string> env;
  };
  // SDL's fallback drivers reach no screen either: the player must refuse them too.
  const Case cases[] = {
      {"no display variable", {}},
      {"dummy video driver", {"SDL_VIDEODRIVER=dummy"}},
      {"offscreen video driver", {"SDL_VIDEODRIVER=offscreen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerProcess player(PlayerProcess::Display::Unset, PlayerProcess::Stderr::Captured, c.env);
    expect_no_display(player);
  }
}

// Run under a Wayland compositor that offers no seat, and no X display (under-weston
// --seatless): SDL would crash starting on it, so the player must stop before SDL does.
TEST(SeatlessCompositor, ExitsAtOnceWithOneClearLine) {
  PlayerProcess player(PlayerProcess::Display::Inherited, PlayerProcess::Stderr::Captured);
  const std::string report = expect_no_display(player);
  EXPECT_NE(report.find("no seat"), std::string::npos) << report;
}

}  // namespace
}  // namespace window_test
