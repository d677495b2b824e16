/*
 * Makes count frame pictures for frames 0 to count - 1, in order; a count of zero or less gives
 * none.
 */
#include "tests/support/null_platform.h"

#include <memory>

#include "tests/support/scripted_platform.h"

namespace scripted {

std::vector<rt::PictureRef> frame_pictures(int count) {
  std::vector<rt::PictureRef> pictures;
  for (int i = 0; i < count; ++i) pictures.push_back(std::make_shared<FramePicture>(i));
  return pictures;
}

}  // namespace scripted
