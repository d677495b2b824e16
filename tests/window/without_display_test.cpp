// The player started where no screen can be reached.
#include "player_process.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace window_test {
namespace {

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
    ASSERT_GT(player.pid(), 0);
    EXPECT_EQ(player.wait_for_exit(kEffectDeadline), std::optional<int>(1));
    const std::string report = player.captured_stderr();
    EXPECT_TRUE(report.starts_with("korvane: no display: ")) << report;
    EXPECT_NE(report.find("xvfb-run"), std::string::npos) << report;
    EXPECT_EQ(report.find('\n'), report.size() - 1) << "not one line: " << report;
  }
}

}  // namespace
}  // namespace window_test
