// The controls a form holds: a picture box that shows a picture, and image controls.
#pragma once

#include <cstdint>

#include "runtime/picture.h"
#include "runtime/platform.h"

namespace rt {

// The visible picture box. It shows the picture last set, drawn pixel for pixel from
// the top-left corner of its inside; the platform keeps it on the screen.
class PictureBox {
 public:
  explicit PictureBox(Platform& platform) : platform_(platform) {}

  // Shows `picture` from the next event-pump pass on; a negative status on failure.
  std::int32_t set_picture(const PictureRef& picture) { return platform_.set_picture(picture); }

 private:
  Platform& platform_;
};

// A hidden image control: it only holds one picture, which never changes.
class ImageControl {
 public:
  explicit ImageControl(PictureRef picture) : picture_(std::move(picture)) {}

  // The picture the control holds; a copy of the reference adds one to its count.
  const PictureRef& picture() const { return picture_; }

 private:
  PictureRef picture_;
};

}  // namespace rt
