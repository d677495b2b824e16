// Decoding JPEG files into pixel memory that the caller owns.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <thread>

namespace rt::sdl {

struct PictureSize {
  int width;
  int height;
};

// One picture to decode, and where to: `pixels` holds `size.height` rows `pitch` bytes
// apart, each pixel a 32-bit 0xXXRRGGBB word in the machine's byte order (the layout X11
// and Wayland windows use). `name` says which picture it is in an error report.
struct DecodeTarget {
  std::span<const unsigned char> jpeg;
  const char* name;
  unsigned char* pixels;
  int pitch;
  PictureSize size;
};

// Owns one decoder handle. A handle serves one thread at a time.
class JpegDecoder {
 public:
  JpegDecoder();  // throws PlatformError when the library cannot make a handle

  // Reads the picture's size from its header; throws PlatformError naming `name`.
  PictureSize read_size(std::span<const unsigned char> jpeg, const char* name);
  // Decodes straight into `target.pixels`, with no buffer between; throws PlatformError.
  void decode(const DecodeTarget& target);

 private:
  struct HandleCloser {
    void operator()(void* handle) const;
  };
  std::unique_ptr<void, HandleCloser> handle_;
};

// Starts a thread that runs `work`; throws std::system_error when the system starts none.
using ThreadStarter = std::function<std::jthread(std::function<void()> work)>;

// Starts a thread the ordinary way.
std::jthread start_thread(std::function<void()> work);

// Decodes every target, spread over the machine's cores, each thread with its own
// handle; blocks until all are done. Helper threads come from `start`; those that
// cannot start leave their share to the others and to the calling thread, which decodes
// too. The pixels come out the same whatever the thread count. When any fails, throws the
// PlatformError of the first failing target in order.
void decode_in_parallel(std::span<const DecodeTarget> targets,
                        const ThreadStarter& start = start_thread);

}  // namespace rt::sdl
