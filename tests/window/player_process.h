// The player started as a process of its own, with the environment that a test chooses.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace window_test {

using Clock = std::chrono::steady_clock;

// How long to wait for the player to show an effect of what a test did; a pass at the
// start pace takes 20-40 ms.
inline constexpr std::chrono::seconds kEffectDeadline{5};

// A running player: its process, ended by the test or killed when the test is done.
class PlayerProcess {
 public:
  enum class Display { Inherited, Wayland, Unset };
  enum class Stderr { Inherited, Captured };

  // Starts the player without waiting for it; pid() is not positive when it could not start.
  // Display::Wayland leaves out DISPLAY, so that only the Wayland display is named;
  // Display::Unset leaves out every variable that names a display; `extra_env` adds entries.
  PlayerProcess(Display display, Stderr stderr_mode, std::vector<std::string> extra_env = {});
  // Kills the player if it is still running, and reaps it.
  ~PlayerProcess();
  PlayerProcess(const PlayerProcess&) = delete;
  PlayerProcess& operator=(const PlayerProcess&) = delete;

  pid_t pid() const { return pid_; }
  Clock::time_point started() const { return started_; }
  // Whether the process is still alive; once it has ended, keeps its exit status.
  bool running();

  // The signal that ended the process, or 0.
  int signal() const { return signal_; }

  // The exit status, once the process has ended within `deadline`; -1 when it died of a signal.
  std::optional<int> wait_for_exit(std::chrono::milliseconds deadline);

  // What the process has written to stderr so far, from byte `from` on.
  std::string captured_stderr(std::size_t from = 0);

 private:
  pid_t pid_ = -1;
  int stderr_fd_ = -1;
  Clock::time_point started_;
  std::optional<int> status_;
  int signal_ = 0;
};

}  // namespace window_test
