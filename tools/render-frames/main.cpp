// render-frames OUTDIR: renders the 24 frames of the turning machine parts into OUTDIR as
// frame00.jpg ... frame23.jpg. The output is the same, byte for byte, on every run.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "tools/render-frames/frames.h"
#include "tools/render-frames/jpeg_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render-frames OUTDIR\n");
    return 2;
  }
  const std::string outdir = argv[1];
  try {
    const render_frames::FrameRenderer renderer;
    for (int i = 0; i < render_frames::kFrameCount; ++i) {
      const auto bytes = render_frames::encode_jpeg(renderer.frame(i), render_frames::kJpegQuality);
      char name[32];
      std::snprintf(name, sizeof name, "/frame%02d.jpg", i);
      const std::string path = outdir + name;
      std::ofstream file(path, std::ios::binary);
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      file.close();
      if (!file) {
        std::fprintf(stderr, "render-frames: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "render-frames: cannot encode a frame: %s\n", e.what());
    return 1;
  }
  return 0;
}
