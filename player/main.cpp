/*
 * Hands the form's definition and factory to the runtime, which runs the program.
 */
#include "player/korvane.h"
#include "runtime/run_program.h"

int main() { return rt::run_program(korvane::definition(), &korvane::create); }
