// Decoding the stored frames when the system will not start every thread asked for.
#include "runtime/sdl/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "pictures/stored_frames.h"

namespace {

using rt::sdl::DecodeTarget;

// Four bytes per pixel, so a row takes 800 * 4 = 3200 bytes.
constexpr int kWidth = 800;
constexpr int kHeight = 700;
constexpr int kPitch = kWidth * 4;
// Enough frames that the decoding wants several helper threads on any machine with cores.
constexpr std::size_t kFramesDecoded = 8;

// The first kFramesDecoded stored frames, decoded into `pixels`.
std::vector<DecodeTarget> targets_into(std::vector<unsigned char>& pixels) {
  // Each frame gets a slice of 3200 * 700 = 2,240,000 bytes. Both buffers start zeroed, so they
  // can be compared byte for byte.
  pixels.assign(kFramesDecoded * kPitch * kHeight, 0);
  std::vector<DecodeTarget> targets;
  for (std::size_t i = 0; i < kFramesDecoded; ++i) {
    // Target i writes at offset i * kPitch * kHeight. The pointer goes into `pixels`, so that
    // vector must not be resized while the targets are in use.
    targets.push_back({pictures::stored_frames()[i], "frame", pixels.data() + i * kPitch * kHeight,
                       kPitch, {kWidth, kHeight}});
  }
  return targets;
}

TEST(DecodeInParallel, DecodesEveryFrameWithTheThreadsThatStart) {
  std::vector<unsigned char> expected;
  rt::sdl::JpegDecoder serial;
  // The reference result, decoded one frame after another by one decoder.
  for (const DecodeTarget& target : targets_into(expected)) serial.decode(target);

  enum class Refusal { ProcessLimit, NoMemory };
  struct Case {
    const char* name;
    int threads_started;  // before the system refuses one
    Refusal refusal;
  };
  const Case cases[] = {
      {"no helper thread starts", 0, Refusal::ProcessLimit},
      {"one helper starts, then the limit is reached", 1, Refusal::ProcessLimit},
      {"two helpers start, then the limit is reached", 2, Refusal::ProcessLimit},
      {"no memory for a helper thread", 0, Refusal::NoMemory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int attempts = 0;
    // Calls before number threads_started start real threads, and that call throws. With
    // threads_started 1, the first call starts a helper and the second refuses.
    const rt::sdl::ThreadStarter start = [&](std::function<void()> work) {
      if (attempts++ == c.threads_started) {
        if (c.refusal == Refusal::NoMemory) throw std::bad_alloc();
        throw std::system_error(EAGAIN, std::generic_category(), "cannot start a thread");
      }
      return std::jthread(std::move(work));
    };
    std::vector<unsigned char> pixels;
    // The refusal must not escape, and every frame must still be decoded.
    ASSERT_NO_THROW(rt::sdl::decode_in_parallel(targets_into(pixels), start));
    EXPECT_TRUE(pixels == expected) << "the frames differ from one thread's decoding";
    // With threads_started 2, this runs only when the hardware reports more than 3 threads; then
    // exactly 3 starts are expected, the third of them refused.
    if (std::thread::hardware_concurrency() > static_cast<unsigned>(c.threads_started + 1)) {
      EXPECT_EQ(attempts, c.threads_started + 1) << "tried again after a thread was refused";
    }
  }
}

}  // namespace
