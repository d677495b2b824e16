// The player started where no screen can be reached, or none that it can be driven on.
#include "player_process.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace window_test {
namespace {

// The player refuses to start: status 1 at once, and one line that says why and what to do.
// Returns that line.
std::string expect_refusal(PlayerProcess& player) {
  EXPECT_GT(player.pid(), 0);
  EXPECT_EQ(player.wait_for_exit(kEffectDeadline), std::optional<int>(1));
  const std::string report = player.captured_stderr();
  EXPECT_TRUE(report.starts_with("korvane: no display: ")) << report;
  EXPECT_NE(report.find("xvfb-run"), std::string::npos) << report;
  EXPECT_EQ(report.find('\n'), report.size() - 1) << "not one line: " << report;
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
    expect_refusal(player);
  }
}

// Run under a Wayland compositor that offers no seat, and no X display (under-weston
// --seatless): SDL would crash starting on it, so the player must stop before SDL does.
TEST(SeatlessCompositor, ExitsAtOnceWithOneClearLine) {
  PlayerProcess player(PlayerProcess::Display::Inherited, PlayerProcess::Stderr::Captured);
  const std::string report = expect_refusal(player);
  EXPECT_NE(report.find("no seat"), std::string::npos) << report;
}

}  // namespace
}  // namespace window_test
