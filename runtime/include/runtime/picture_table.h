// A fixed table of picture references with bounds checked on every read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "runtime/picture.h"
#include "runtime/runtime_error.h"

namespace rt {

// A table of `Size` picture references, indices 0 … Size − 1, all empty at first. It
// never grows or moves; an index outside its bounds raises Subscript out of range.
template <std::size_t Size>
class PictureTable {
 public:
  PictureRef& operator[](std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Size) raise_subscript_out_of_range();
    return entries_[static_cast<std::size_t>(index)];
  }

 private:
  std::array<PictureRef, Size> entries_;
};

}  // namespace rt
