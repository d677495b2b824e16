// The group of machine parts that the frames show turning.
#pragma once

#include <vector>

#include "render-frames/mesh.h"

namespace render_frames {

// The whole group as flat faces, centred on the origin and laid out mainly in the x-y plane
// (facing the camera before it turns), with shafts and pins giving it depth along z.
std::vector<Face> machine_parts();

}  // namespace render_frames
