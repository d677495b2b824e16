#include "runtime/program_end.h"

namespace rt {

void end_program() { throw ProgramEnd{}; }

}  // namespace rt
