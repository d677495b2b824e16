/*
 * Connects to the compositor, counts a seat as offered if the registry announces a wl_seat global
 * during one round trip, then disconnects.
 */
#include "wayland_seat.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace rt::sdl {
namespace {

// `data` is the caller's bool; it is only ever set to true, so several seats give the same answer.
void on_global(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, wl_seat_interface.name) == 0) *static_cast<bool*>(data) = true;
}

void on_global_remove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kRegistryListener{on_global, on_global_remove};

}  // namespace

SeatOffer wayland_seat_offer() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return SeatOffer::Unreachable;
  bool seat = false;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &seat);
  // The compositor announces every global it has before it answers the round trip.
  const bool answered = wl_display_roundtrip(display) >= 0;
  // The registry proxy is destroyed before its display connection.
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  // A failed round trip may have cut the announcements short, so a missing seat is not trusted.
  if (!answered) return SeatOffer::Unreachable;
  return seat ? SeatOffer::Offered : SeatOffer::NotOffered;
}

}  // namespace rt::sdl
