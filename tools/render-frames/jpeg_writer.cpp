#include "render-frames/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace render_frames {

namespace {

constexpr int kDotsPerInch = 100;

// libjpeg reports errors by calling error_exit, which must not return; it jumps back here.
// The C library code it leaves has no C++ objects to unwind.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

void on_error(j_common_ptr codec) {
  auto* errors = reinterpret_cast<ErrorManager*>(codec->err);
  codec->err->format_message(codec, errors->message);
  std::longjmp(errors->escape, 1);
}

// Owns the memory buffer that jpeg_mem_dest allocates with malloc.
struct MemoryBuffer {
  unsigned char* data = nullptr;
  unsigned long size = 0;
  ~MemoryBuffer() { std::free(data); }
};

}  // namespace

std::vector<unsigned char> encode_jpeg(const Image& image, int quality) {
  jpeg_compress_struct codec{};
  ErrorManager errors{};
  MemoryBuffer buffer;
  codec.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = on_error;
  if (setjmp(errors.escape) != 0) {
    jpeg_destroy_compress(&codec);
    throw std::runtime_error(errors.message);
  }

  jpeg_create_compress(&codec);
  jpeg_mem_dest(&codec, &buffer.data, &buffer.size);
  codec.image_width = static_cast<JDIMENSION>(image.width);
  codec.image_height = static_cast<JDIMENSION>(image.height);
  codec.input_components = 3;
  codec.in_color_space = JCS_RGB;
  jpeg_set_defaults(&codec);
  jpeg_set_quality(&codec, quality, TRUE);
  codec.dct_method = JDCT_ISLOW;
  codec.optimize_coding = FALSE;
  codec.restart_interval = 0;
  codec.write_JFIF_header = TRUE;
  codec.JFIF_major_version = 1;
  codec.JFIF_minor_version = 1;
  codec.density_unit = 1;
  codec.X_density = kDotsPerInch;
  codec.Y_density = kDotsPerInch;
  codec.write_Adobe_marker = FALSE;
  // Luminance at full resolution over 2 x 2 chroma blocks (4:2:0).
  codec.comp_info[0].h_samp_factor = 2;
  codec.comp_info[0].v_samp_factor = 2;
  codec.comp_info[1].h_samp_factor = 1;
  codec.comp_info[1].v_samp_factor = 1;
  codec.comp_info[2].h_samp_factor = 1;
  codec.comp_info[2].v_samp_factor = 1;

  jpeg_start_compress(&codec, TRUE);
  const int stride = image.width * 3;
  while (codec.next_scanline < codec.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.rgb.data() + std::size_t(codec.next_scanline) * stride);
    jpeg_write_scanlines(&codec, &row, 1);
  }
  jpeg_finish_compress(&codec);
  jpeg_destroy_compress(&codec);
  return {buffer.data, buffer.data + buffer.size};
}

}  // namespace render_frames
