#include "runtime/run_program.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <exception>
#include <new>

#include "runtime/program_end.h"
#include "runtime/runtime_error.h"
#include "runtime/sdl/sdl_session.h"

namespace rt {
namespace {

void report(const char* program, const char* message) {
  std::fprintf(stderr, "%s: %s\n", program, message);
}

// KORVANE_PORTABLE_SHOW=1 is a switch for the tests and for diagnosis: every frame is
// copied into the window, as on a display where the server cannot read the pictures.
sdl::Session::ShowPath chosen_show_path() {
  const char* portable = std::getenv("KORVANE_PORTABLE_SHOW");
  return portable && std::string_view(portable) == "1" ? sdl::Session::ShowPath::Portable
                                                       : sdl::Session::ShowPath::Fastest;
}

}  // namespace

int run_program(const FormDefinition& definition, FormFactory make_form) {
  try {
    sdl::Session session(definition, chosen_show_path());
    std::unique_ptr<Form> form = make_form(session.platform(), session.pictures());
    session.show();
    try {
      form->on_activate();
    } catch (const RuntimeError& error) {
      report(definition.name, error.what());
      session.show_error(definition.name, error.what());
      return 1;
    }
    return 0;
  } catch (const ProgramEnd&) {
    return 0;
  } catch (const std::bad_alloc&) {
    report(definition.name, "out of memory");  // what() names no resource
    return 1;
  } catch (const std::exception& error) {
    report(definition.name, error.what());
    return 1;
  }
}

}  // namespace rt
