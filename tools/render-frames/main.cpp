// render-frames OUTDIR: renders the 24 frames of the turning machine parts into OUTDIR as
// frame00.jpg ... frame23.jpg. The output is the same, byte for byte, on every run.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "render-frames/frames.h"
#include "render-frames/jpeg_writer.h"

namespace {

// Writes bytes to path; on failure returns the system's reason, otherwise an empty string.
std::string write_file(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return std::strerror(errno);
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int write_error = errno;
  if (std::fclose(file) != 0 || !written) {
    return std::strerror(written ? errno : write_error);
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  using namespace render_frames;
  if (argc != 2) {
    std::fprintf(stderr, "usage: render-frames OUTDIR\n");
    return 2;
  }
  const std::string outdir = argv[1];
  const FrameRenderer renderer;
  for (int i = 0; i < kFrameCount; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame%02d.jpg", i);
    const std::string path = outdir + name;
    std::vector<unsigned char> bytes;
    try {
      bytes = encode_jpeg(renderer.frame(i), kJpegQuality);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "render-frames: cannot encode %s: %s\n", path.c_str(), e.what());
      return 1;
    }
    if (const std::string reason = write_file(path, bytes); !reason.empty()) {
      std::fprintf(stderr, "render-frames: cannot write %s: %s\n", path.c_str(), reason.c_str());
      return 1;
    }
  }
  return 0;
}
