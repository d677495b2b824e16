// The end operation: stops the program at once, from any depth.
#pragma once

namespace rt {

// Thrown by end_program() and caught only where the program started, so that no
// handler, procedure or loop below the caller runs another step. Deliberately not a
// std::exception: nothing but the program's start may catch it.
struct ProgramEnd {};

// Stops the program: unwinds every call below it, releases the window and pictures
// on the way out, and the process exits with status 0. Never returns.
[[noreturn]] void end_program();

}  // namespace rt
