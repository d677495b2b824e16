// Failures of the machine under the program: no display, a library call that failed, a
// picture that will not decode.
#pragma once

#include <stdexcept>
#include <string>

namespace rt::sdl {

// What failed and the library's own message, reported once where the program started
// as "<name>: <what()>".
class PlatformError : public std::runtime_error {
 public:
  PlatformError(const std::string& what_failed, const std::string& library_message)
      : std::runtime_error(what_failed + ": " + library_message) {}
};

}  // namespace rt::sdl
