// What a Wayland compositor offers for input, asked before SDL connects to it. SDL's
// Wayland driver crashes during start-up on a compositor that has no seat, so the
// program looks first. The only file that includes libwayland-client.
#pragma once

namespace rt::sdl {

enum class SeatOffer {
  Offered,      // the compositor announces a seat: keyboard and pointer can come
  NotOffered,   // it answered and announced none
  Unreachable,  // no compositor answered where the environment points
};

// Connects to the compositor that WAYLAND_DISPLAY names (libwayland's default when it is
// unset), lists what it announces, and disconnects. Blocks for one round trip.
SeatOffer wayland_seat_offer();

}  // namespace rt::sdl
