/*
 * Starts the player with posix_spawn under a copy of the test's environment, filtered by the
 * display choice, and can send its stderr to an unlinked temporary file. running() polls the child
 * without blocking and keeps its exit status and signal once it has ended; wait_for_exit and the
 * destructor both build on it. captured_stderr reads that file by offset, so a caller can read
 * only what was written since its last read.
 */
#include "player_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

// Needed to copy the test's own environment into the child's.
extern char** environ;

namespace window_test {

using namespace std::chrono_literals;

PlayerProcess::PlayerProcess(Display display, Stderr stderr_mode,
                             std::vector<std::string> extra_env) {
  std::vector<std::string> env;
  // Display::Wayland drops only DISPLAY=, Display::Unset drops both DISPLAY= and WAYLAND_DISPLAY=,
  // and Display::Inherited keeps every entry.
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const bool x_display = entry.starts_with("DISPLAY=");
    const bool wayland_display = entry.starts_with("WAYLAND_DISPLAY=");
    if (display == Display::Wayland && x_display) continue;
    if (display == Display::Unset && (x_display || wayland_display)) continue;
    env.push_back(entry);
  }
  env.insert(env.end(), extra_env.begin(), extra_env.end());
  std::vector<char*> envp;
  // envp points into the strings of env, so env must stay unchanged and alive until posix_spawn
  // has returned.
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stderr_mode == Stderr::Captured) {
    // A file rather than a pipe: a chatty player never blocks on it, and the test can read
    // it at any time. Unlinked at once, it goes with the last descriptor.
    char path[] = "/tmp/korvane-stderr.XXXXXX";
    // O_CLOEXEC keeps this descriptor out of the child, while the dup2 onto stderr gives the child
    // a copy without that flag.
    stderr_fd_ = mkostemp(path, O_CLOEXEC);
    if (stderr_fd_ < 0) std::abort();
    unlink(path);
    posix_spawn_file_actions_adddup2(&actions, stderr_fd_, STDERR_FILENO);
  }
  char* argv[] = {const_cast<char*>(KORVANE_PATH), nullptr};
  started_ = Clock::now();
  // A failed spawn leaves pid_ at -1, so running() is false and the destructor kills nothing.
  if (posix_spawn(&pid_, KORVANE_PATH, &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

PlayerProcess::~PlayerProcess() {
  if (running()) {
    // The blocking waitpid after SIGKILL reaps the child, so it does not stay a zombie.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (stderr_fd_ >= 0) close(stderr_fd_);
}

bool PlayerProcess::running() {
  // Once status_ is set, waitpid is not called again, because the reaped pid may belong to another
  // process by then.
  if (pid_ <= 0 || status_) return false;
  int status = 0;
  // Any result other than the pid, 0 while the child runs, counts as still running.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  // A child killed by a signal gets status -1, and signal_ records which signal it was.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (WIFSIGNALED(status)) signal_ = WTERMSIG(status);
  return false;
}

std::optional<int> PlayerProcess::wait_for_exit(std::chrono::milliseconds deadline) {
  const auto end = Clock::now() + deadline;
  while (running() && Clock::now() < end) std::this_thread::sleep_for(5ms);
  return status_;
}

std::string PlayerProcess::captured_stderr(std::size_t from) {
  std::string text;
  char buffer[4096];
  // pread leaves the file offset alone, and the child writes through that same offset. An empty
  // read at end of file ends the loop, and so does a failure such as an uncaptured stderr_fd_ of
  // -1.
  for (ssize_t n; (n = pread(stderr_fd_, buffer, sizeof buffer, from + text.size())) > 0;) {
    text.append(buffer, n);
  }
  return text;
}

}  // namespace window_test
