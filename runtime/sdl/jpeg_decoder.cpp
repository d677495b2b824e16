#include "runtime/sdl/jpeg_decoder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <exception>
#include <limits>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform_error.h"

namespace rt::sdl {
namespace {

// The library's default, accurate integer transform and smooth chroma upsampling: the
// same pixels on every machine, as the window tests expect.
constexpr int kDecodeFlags = 0;

// A 32-bit 0xXXRRGGBB word is B, G, R, X in memory on a little-endian machine.
constexpr TJPF kWordLayout = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;

unsigned long jpeg_length(std::span<const unsigned char> jpeg, const char* name) {
  if (jpeg.size() > std::numeric_limits<unsigned long>::max()) {
    throw PlatformError(std::string("cannot decode ") + name, "file too large");
  }
  return static_cast<unsigned long>(jpeg.size());
}

}  // namespace

void JpegDecoder::HandleCloser::operator()(void* handle) const { tjDestroy(handle); }

JpegDecoder::JpegDecoder() : handle_(tjInitDecompress()) {
  if (!handle_) throw PlatformError("cannot start the JPEG decoder", tjGetErrorStr2(nullptr));
}

PictureSize JpegDecoder::read_size(std::span<const unsigned char> jpeg, const char* name) {
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(handle_.get(), jpeg.data(), jpeg_length(jpeg, name), &width, &height,
                          &subsampling, &colorspace) != 0) {
    throw PlatformError(std::string("cannot decode ") + name, tjGetErrorStr2(handle_.get()));
  }
  return {width, height};
}

void JpegDecoder::decode(const DecodeTarget& target) {
  // A warning (a truncated or damaged stream) counts as a failure too: the picture
  // would show grey where data is missing.
  if (tjDecompress2(handle_.get(), target.jpeg.data(), jpeg_length(target.jpeg, target.name),
                    target.pixels, target.size.width, target.pitch, target.size.height,
                    kWordLayout, kDecodeFlags) != 0) {
    throw PlatformError(std::string("cannot decode ") + target.name,
                        tjGetErrorStr2(handle_.get()));
  }
}

std::jthread start_thread(std::function<void()> work) { return std::jthread(std::move(work)); }

void decode_in_parallel(std::span<const DecodeTarget> targets, const ThreadStarter& start) {
  if (targets.empty()) return;
  const std::size_t thread_count =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, targets.size());
  // Each target is written by exactly one thread, into its own memory, so the result
  // cannot depend on which thread takes which target.
  std::vector<std::exception_ptr> failures(targets.size());
  std::atomic<std::size_t> next{0};
  const auto decode_until_done = [&](JpegDecoder& decoder) {
    for (std::size_t i = next++; i < targets.size(); i = next++) {
      try {
        decoder.decode(targets[i]);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    helpers.reserve(thread_count - 1);
    for (std::size_t t = 1; t < thread_count; ++t) {
      try {
        helpers.push_back(start([&] {
          try {
            JpegDecoder decoder;
            decode_until_done(decoder);
          } catch (const std::exception&) {
            // No handle for this helper (or no memory left to say why): the calling
            // thread and the others take its share.
          }
        }));
      } catch (const std::system_error&) {
        // No room for another thread (its stack, or the user's process limit): those
        // that started, and the calling thread, take the share of the rest. Trying again
        // would meet the same limit.
        break;
      } catch (const std::bad_alloc&) {
        break;  // no memory to start another thread with: the same as above
      }
    }
    JpegDecoder decoder;
    decode_until_done(decoder);
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace rt::sdl
