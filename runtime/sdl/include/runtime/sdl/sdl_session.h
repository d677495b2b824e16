// An open window with its decoded pictures: what a form runs on for real.
#pragma once

#include <memory>
#include <span>

#include "runtime/form_definition.h"
#include "runtime/picture.h"
#include "runtime/platform.h"

namespace rt::sdl {

// Owns SDL, the window that `definition` describes (hidden until show()) and the
// pictures of its image controls, all decoded when the session opens. Everything is
// released, in order, when the session ends. GUI thread only.
class Session {
 public:
  // How the window shows a picture: Fastest names a picture that the display server reads
  // from the program's memory where it can, and copies it into the window's surface
  // elsewhere; Portable always copies (for measuring the two side by side).
  enum class ShowPath { Fastest, Portable };

  // Throws PlatformError when there is no display, the window cannot be opened or a
  // picture does not decode.
  explicit Session(const FormDefinition& definition, ShowPath path = ShowPath::Fastest);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Platform& platform();
  // The decoded picture of each image control, Image1's first.
  std::span<const PictureRef> pictures() const;

  void show();
  // Shows `message` in a box over the window; blocks until the person dismisses it.
  void show_error(const char* title, const char* message);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace rt::sdl
