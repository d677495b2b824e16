// Which process a top-level X window belongs to, as the window itself says.
#pragma once

// Include it after the test framework's headers, as any file that includes Xlib: Xlib's
// macros (None, Bool, Status) would break them.
#include <X11/Xlib.h>

namespace window_test {

// The process id that `window` names in its _NET_WM_PID property (`pid_atom`), or -1 when
// it names none.
long window_pid(Display* display, Window window, Atom pid_atom);

}  // namespace window_test
