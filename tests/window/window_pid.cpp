/*
 * Reads one CARDINAL item from the window's pid property and returns it, or -1 when the read fails
 * or yields no single item.
 */
#include "window_pid.h"

#include <X11/Xatom.h>

namespace window_test {

long window_pid(Display* display, Window window, Atom pid_atom) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &left, &data) == Success &&
      data && items == 1) {
    // Xlib returns each 32-bit property item as a C long, so the value is read as a long.
    pid = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

}  // namespace window_test
