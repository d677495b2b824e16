/*
 * Checks that a player refused to start: exit status 1 within kEffectDeadline, and stderr as one
 * line opening with `reason`.
 */
#include "refusal.h"

#include <gtest/gtest.h>

#include <optional>

namespace window_test {

std::string expect_refusal(PlayerProcess& player, std::string_view reason) {
  EXPECT_GT(player.pid(), 0);
  EXPECT_EQ(player.wait_for_exit(kEffectDeadline), std::optional<int>(1));
  const std::string report = player.captured_stderr();
  EXPECT_TRUE(report.starts_with(reason)) << report;
  // The only newline must be the report's last character.
  EXPECT_EQ(report.find('\n'), report.size() - 1) << "not one line: " << report;
  return report;
}

}  // namespace window_test
