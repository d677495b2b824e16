// Encodes the rendered frames as baseline JFIF files.
#pragma once

#include <stdexcept>
#include <vector>

#include "render-frames/rasteriser.h"

namespace render_frames {

// The frame's file: baseline JPEG, one scan, YCbCr 4:2:0, the standard tables, a JFIF 1.01
// header at 100 x 100 dots per inch and nothing else. The accurate integer DCT keeps the
// bytes the same whether or not the codec uses SIMD.
// Throws std::runtime_error with the codec's message if encoding fails.
std::vector<unsigned char> encode_jpeg(const Image& image, int quality);

}  // namespace render_frames
