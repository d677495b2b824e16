// Picture objects: decoded pictures shared by counted references.
#pragma once

#include <memory>

namespace rt {

// A decoded picture. The backend that decoded it owns its pixels; every holder (an
// image control, a table entry, the picture box) shares it through a PictureRef, so
// handing a picture on copies a reference and never a pixel. Only that backend reads
// what is inside; the form only hands pictures on.
class Picture {
 public:
  virtual ~Picture() = default;
};

// A counted reference to a picture; empty when it refers to none.
using PictureRef = std::shared_ptr<const Picture>;

}  // namespace rt
