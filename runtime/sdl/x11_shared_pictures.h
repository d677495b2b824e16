// Pictures that an X server on this machine reads straight from the program's memory, so
// that showing one copies nothing in the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Window;

namespace rt::sdl {

// Room for every decoded picture at once. Where the system allows it, a shared memory
// segment that a local X server can attach; otherwise ordinary memory. The segment is
// marked for removal as soon as it exists, so the system takes it back when the last
// process using it ends, however it ends.
class PictureMemory {
 public:
  // Throws PlatformError when there is no room; the bytes start undefined.
  explicit PictureMemory(std::size_t bytes);
  ~PictureMemory();
  PictureMemory(const PictureMemory&) = delete;
  PictureMemory& operator=(const PictureMemory&) = delete;

  unsigned char* data() const { return data_; }
  // The shared segment's id, or -1 when the memory is not shared.
  int segment() const { return segment_; }

 private:
  unsigned char* data_ = nullptr;
  int segment_ = -1;
};

// A rectangle of window pixels.
struct PixelRect {
  int x, y, w, h;
};

struct Rgb {
  std::uint8_t r, g, b;
};

// Draws in an X11 window with requests that name pictures which the server has attached:
// showing a picture sends a few dozen bytes, and nothing waits for the server to read it
// unless the program gets more than two pictures ahead. GUI thread only; must go before
// the window and the display it was opened on.
class X11SharedScreen {
 public:
  // Null unless `window` is an X11 window on a local server with the shared memory
  // extension, a 24-bit visual with 32-bit pixels in the pictures' 0xXXRRGGBB
  // layout, and the server attaches `memory`. Never throws for any of these: the caller
  // draws another way.
  static std::unique_ptr<X11SharedScreen> open(SDL_Window* window, const PictureMemory& memory);
  ~X11SharedScreen();
  X11SharedScreen(const X11SharedScreen&) = delete;
  X11SharedScreen& operator=(const X11SharedScreen&) = delete;

  void fill(const PixelRect& rect, Rgb colour);
  // Shows the top-left `part.w` x `part.h` pixels of the `width` x `height` picture at
  // `pixels` (inside the memory, rows 4 * `width` bytes apart, as the server reads them)
  // with their top-left corner at window pixel (part.x, part.y). The server clips it to
  // the window as the window is.
  void show(const unsigned char* pixels, int width, int height, const PixelRect& part);
  // Sends what has been drawn; does not wait for the server.
  void flush();

 private:
  struct Parts;
  explicit X11SharedScreen(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

}  // namespace rt::sdl
