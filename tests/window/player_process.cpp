#include "player_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

extern char** environ;

namespace window_test {

using namespace std::chrono_literals;

PlayerProcess::PlayerProcess(Display display, Stderr stderr_mode,
                             std::vector<std::string> extra_env) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const bool display_var = entry.starts_with("DISPLAY=") ||
                             entry.starts_with("WAYLAND_DISPLAY=");
    if (!(display == Display::Unset && display_var)) env.push_back(entry);
  }
  env.insert(env.end(), extra_env.begin(), extra_env.end());
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipe_ends[2] = {-1, -1};
  if (stderr_mode == Stderr::Captured) {
    if (pipe(pipe_ends) != 0) std::abort();
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  }
  char* argv[] = {const_cast<char*>(KORVANE_PATH), nullptr};
  started_ = Clock::now();
  if (posix_spawn(&pid_, KORVANE_PATH, &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (pipe_ends[1] >= 0) close(pipe_ends[1]);
  stderr_fd_ = pipe_ends[0];
}

PlayerProcess::~PlayerProcess() {
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (stderr_fd_ >= 0) close(stderr_fd_);
}

bool PlayerProcess::running() {
  if (pid_ <= 0 || status_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return false;
}

std::optional<int> PlayerProcess::wait_for_exit(std::chrono::milliseconds deadline) {
  const auto end = Clock::now() + deadline;
  while (running() && Clock::now() < end) std::this_thread::sleep_for(5ms);
  return status_;
}

std::string PlayerProcess::captured_stderr() {
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(stderr_fd_, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  return text;
}

}  // namespace window_test
