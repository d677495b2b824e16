// A form's stored definition: what the runtime needs to create its window.
#pragma once

#include <span>

namespace rt {

// Lengths are in twips, 1/1440 inch: 15 to a pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

struct FormDefinition {
  const char* name;     // names the program in its error reports
  const char* caption;  // the window's caption, shown as it stands
  int client_width;     // the window's client area, twips
  int client_height;
  int picture_box_width;  // the picture box, at the client area's top-left corner, twips
  int picture_box_height;
  float scale_width;  // the box's user scale across its inside
  float scale_height;
  std::span<const std::span<const unsigned char>> image_pictures;  // JPEG files, Image1 first
};

}  // namespace rt
