#include "pictures/stored_frames.h"
#include "player/korvane.h"

// Image1 … Image24 are the stored frames, one each, and the table takes one frame from each.
static_assert(pictures::kFrameCount == korvane::kFrameCount,
              "the stored pictures and the form must agree on the number of frames");

namespace {

// Shown exactly as it stands, every space of it: 89 characters.
constexpr const char* kCaption =
    "       korvane VCR engine            Use: SpaceBar . , + - / * mouse , .      ESC to Quit";

}  // namespace

rt::FormDefinition korvane::definition() {
  return rt::FormDefinition{
      .name = "korvane",
      .caption = kCaption,
      .client_width = 12030,   // 802 pixels: two more than a frame
      .client_height = 10530,  // 702 pixels
      .picture_box_width = 12030,
      .picture_box_height = 11520,  // 768 pixels: its lowest rows lie below the client area
      .scale_width = 14.882821f,
      .scale_height = 29.84375f,
      .image_pictures = pictures::stored_frames(),
  };
}
