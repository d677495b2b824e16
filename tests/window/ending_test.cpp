// The ways a person ends the program: each ends it with status 0.
#include "player_window.h"

#include <gtest/gtest.h>
// Only the names of the keys: none of Xlib's macros come with them.
#include <X11/keysym.h>

#include <optional>
#include <ostream>
#include <string>

namespace window_test {
namespace {

// Ends the program the way a person would.
struct Ending {
  const char* name;
  void (*act)(PlayerTest& test);
  friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

class Ends : public PlayerTest, public ::testing::WithParamInterface<Ending> {
 public:
  static void escape(PlayerTest& test) { static_cast<Ends&>(test).type(XK_Escape); }
  static void double_click(PlayerTest& test) {
    auto& self = static_cast<Ends&>(test);
    self.move_pointer(400, 300);
    self.click(2);
  }
  static void close_request(PlayerTest& test) { static_cast<Ends&>(test).request_close(); }
};

TEST_P(Ends, WithStatusZero) {
  ASSERT_NO_FATAL_FAILURE(GetParam().act(*this));
  EXPECT_EQ(player_->wait_for_exit(kEffectDeadline), std::optional<int>(0));
}

// Run as Keys/Ends.*, beside the keys that end the program.
INSTANTIATE_TEST_SUITE_P(Keys, Ends,
                         ::testing::Values(Ending{"Escape", &Ends::escape},
                                           Ending{"DoubleClick", &Ends::double_click},
                                           Ending{"CloseRequest", &Ends::close_request}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace window_test
