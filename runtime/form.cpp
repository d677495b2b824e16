/*
 * Builds one image control per picture, in order, so image(1) holds image_pictures[0].
 */
#include "runtime/form.h"

namespace rt {

Form::Form(Platform& platform, std::span<const PictureRef> image_pictures)
    : platform_(platform), picture_box_(platform) {
  images_.reserve(image_pictures.size());
  for (const PictureRef& picture : image_pictures) images_.emplace_back(picture);
}

}  // namespace rt
