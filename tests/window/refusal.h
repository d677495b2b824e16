// What a test expects of a player that refuses to start.
#pragma once

#include <string>
#include <string_view>

#include "player_process.h"

namespace window_test {

// The player refuses to start: status 1 at once, and one line that begins with `reason`.
// Returns that line.
std::string expect_refusal(PlayerProcess& player, std::string_view reason);

}  // namespace window_test
