// Starting a program whose start object is a form.
#pragma once

#include <memory>
#include <span>

#include "runtime/form.h"
#include "runtime/form_definition.h"
#include "runtime/platform.h"

namespace rt {

// Makes the program's form once its window is up and its pictures are decoded.
using FormFactory = std::unique_ptr<Form> (*)(Platform& platform,
                                               std::span<const PictureRef> image_pictures);

// Opens the window that `definition` describes, decodes its pictures, creates the form
// with `make_form`, shows it and raises its activation event. Returns the process's
// exit status: 0 when the program ends through end_program() or its window is closed;
// 1 when the window cannot be opened or a runtime error reaches the top. The failure is
// reported once on stderr as "<name>: <what failed>: <why>"; a runtime error is also
// shown in a message box over the window, and the call returns once it is dismissed.
int run_program(const FormDefinition& definition, FormFactory make_form);

}  // namespace rt
