#include "wayland_trace.h"

#include <cstdio>

namespace window_test {
namespace {

// The text between `head` and the end of the call in `line`, or nullopt when `line` has
// no `head`: for "... xdg_toplevel@9.set_title(\"A\")" and ".set_title(", "\"A\"".
std::optional<std::string_view> arguments(std::string_view line, std::string_view head) {
  const std::size_t at = line.find(head);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = line.substr(at + head.size());
  if (rest.ends_with(')')) rest.remove_suffix(1);
  return rest;
}

// "wl_callback@N" from an argument list holding "new id wl_callback@N".
std::string new_callback(std::string_view args) {
  const std::size_t at = args.find("wl_callback@");
  if (at == std::string_view::npos) return {};
  const std::size_t end = args.find_first_of(",)", at);
  return std::string(args.substr(at, end == std::string_view::npos ? end : end - at));
}

}  // namespace

void WaylandTrace::feed(std::string_view text) {
  partial_line_.append(text);
  std::size_t start = 0;
  for (std::size_t end; (end = partial_line_.find('\n', start)) != std::string::npos;
       start = end + 1) {
    read_line(std::string_view(partial_line_).substr(start, end - start));
  }
  partial_line_.erase(0, start);
}

void WaylandTrace::read_line(std::string_view line) {
  // "[time]  -> object@id.request(args)" for what the client sends,
  // "[time] object@id.event(args)" for what it receives.
  if (!line.starts_with('[')) return;
  const std::size_t call_at = line.find_first_not_of(' ', line.find(']') + 1);
  if (call_at == std::string_view::npos) return;
  std::string_view call = line.substr(call_at);
  const bool sent = call.starts_with("-> ");
  if (sent) call.remove_prefix(3);

  if (!sent) {
    if (const std::size_t dot = call.find(".done("); dot != std::string_view::npos) {
      const auto it = callbacks_.find(std::string(call.substr(0, dot)));
      if (it != callbacks_.end() && it->second) {
        if (*it->second > frames_shown_) frames_shown_ = *it->second;
        callbacks_.erase(it);
      }
    }
    return;
  }
  // The window's surface is the one that becomes an xdg_surface.
  if (const auto args = arguments(call, ".get_xdg_surface(")) {
    if (const std::size_t at = args->find("wl_surface@"); at != std::string_view::npos) {
      surface_ = std::string(args->substr(at));
    }
    return;
  }
  if (const auto args = arguments(call, ".set_title(")) {
    title_ = std::string(*args);
    if (title_.size() >= 2 && title_.front() == '"' && title_.back() == '"') {
      title_ = title_.substr(1, title_.size() - 2);
    }
    return;
  }
  if (const auto args = arguments(call, ".set_window_geometry(")) {
    Geometry g;
    if (std::sscanf(std::string(*args).c_str(), "%d, %d, %d, %d", &g.x, &g.y, &g.width,
                    &g.height) == 4) {
      geometry_ = g;
    }
    return;
  }
  if (surface_.empty() || !call.starts_with(surface_ + ".")) return;
  call.remove_prefix(surface_.size() + 1);
  if (call.starts_with("attach(")) {
    attached_ = !call.starts_with("attach(nil");
  } else if (call.starts_with("frame(")) {
    callbacks_[new_callback(call)] = std::nullopt;
  } else if (call.starts_with("commit(")) {
    if (attached_) ++frames_drawn_;
    attached_ = false;
    // A callback answers for the commit that carried it: once it is answered, the
    // compositor shows that commit's state, with every frame drawn before it.
    for (auto& [id, frame] : callbacks_) {
      if (!frame) frame = frames_drawn_;
    }
  }
}

}  // namespace window_test
