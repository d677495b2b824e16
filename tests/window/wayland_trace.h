// What a Wayland client asked of its compositor and heard back, read from the trace that
// libwayland writes to stderr under WAYLAND_DEBUG=1: the window's title and geometry, the
// frames it drew, and which of them the compositor has shown.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace window_test {

class WaylandTrace {
 public:
  // Reads more of the trace; a line cut short is kept until the rest comes.
  void feed(std::string_view text);

  // The title the window last asked for, as the trace quotes it.
  const std::string& title() const { return title_; }

  // The window as the compositor places it, relative to the top-left of the client area:
  // a title bar above it makes y negative.
  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
  };
  const std::optional<Geometry>& geometry() const { return geometry_; }

  // Frames drawn: commits of the window's surface with a new picture attached.
  int frames_drawn() const { return frames_drawn_; }

  // Frames drawn that the compositor is known to show already: the last of them, or one
  // drawn after it, is on screen. The frame callbacks answered so far tell.
  int frames_shown() const { return frames_shown_; }

 private:
  void read_line(std::string_view line);

  std::string partial_line_;
  std::string surface_;  // "wl_surface@N" of the window, once known
  std::string title_;
  std::optional<Geometry> geometry_;
  bool attached_ = false;  // a picture attached since the last commit
  int frames_drawn_ = 0;
  int frames_shown_ = 0;
  // Frame callbacks waiting for an answer, by object id: the frames drawn when a commit
  // carried each, or nullopt while none has yet.
  std::map<std::string, std::optional<int>> callbacks_;
};

}  // namespace window_test
