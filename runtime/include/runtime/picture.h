// Picture objects: decoded pictures shared by counted references.
#pragma once

#include <memory>

namespace rt {

// A decoded picture. The backend that decoded it owns its pixels; every holder (an
// image control, a table entry, the picture box) shares it through a PictureRef, so
// handing a picture on copies a reference and never a pixel.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

// A counted reference to a picture; empty when it refers to none.
using PictureRef = std::shared_ptr<const Picture>;

}  // namespace rt
