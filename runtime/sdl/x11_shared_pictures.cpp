// The pictures shown through the X server's shared memory extension. The only file that
// includes Xlib.
#include "x11_shared_pictures.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include "platform_error.h"

namespace rt::sdl {
namespace {

// The segment cannot be handed to a server on another machine: it would attach a
// segment of its own with the same number, or refuse.
bool is_local(Display* display) {
  const std::string_view name = DisplayString(display);
  return name.starts_with(':') || name.starts_with("unix:");
}

// Whether the window's pixels are the pictures' 32-bit 0xXXRRGGBB words, byte for byte.
// A DirectColor window takes the same words as a TrueColor one; its colour map (SDL's
// own, the same on either way of drawing) says how they look.
bool takes_picture_pixels(Display* display, const XWindowAttributes& attributes) {
  const Visual* visual = attributes.visual;
  const bool decomposed = visual->c_class == TrueColor || visual->c_class == DirectColor;
  if (attributes.depth != 24 || !decomposed || visual->red_mask != 0xff0000 ||
      visual->green_mask != 0x00ff00 || visual->blue_mask != 0x0000ff) {
    return false;
  }
  const int native_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  if (ImageByteOrder(display) != native_order) return false;
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  bool words = false;
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == 24) words = formats[i].bits_per_pixel == 32;
  }
  XFree(formats);
  return words;
}

// A picture whose reading the program waits for: the server's notice and its request.
struct AwaitedCompletion {
  int type;
  unsigned long show;
};

Bool is_awaited_completion(Display*, XEvent* event, XPointer awaited) {
  const auto* a = reinterpret_cast<const AwaitedCompletion*>(awaited);
  return event->type == a->type && event->xany.serial >= a->show;
}

// Set while the server is asked to attach the segment: a refusal (a server that may not
// read this process's memory) is an answer, not a fault that ends the program.
bool attach_refused = false;
int note_refusal(Display*, XErrorEvent*) {
  attach_refused = true;
  return 0;
}

}  // namespace

PictureMemory::PictureMemory(std::size_t bytes) {
  segment_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (segment_ != -1) {
    void* attached = shmat(segment_, nullptr, 0);
    // Marked at once: the segment outlives no process that uses it, even one killed.
    shmctl(segment_, IPC_RMID, nullptr);
    if (attached != reinterpret_cast<void*>(-1)) {
      data_ = static_cast<unsigned char*>(attached);
      return;
    }
    segment_ = -1;
  }
  // No shared memory here (none configured, or too little): the pictures are then shown
  // the ordinary way, from ordinary memory.
  data_ = new (std::nothrow) unsigned char[bytes];
  if (!data_) throw PlatformError("cannot make room for the pictures", std::strerror(ENOMEM));
}

PictureMemory::~PictureMemory() {
  if (segment_ != -1) {
    shmdt(data_);
  } else {
    delete[] data_;
  }
}

struct X11SharedScreen::Parts {
  Display* display = nullptr;
  Window window = 0;
  GC gc = nullptr;
  XShmSegmentInfo segment{};
  XImage image{};  // describes one picture; data, size and pitch are set per show
  int completion_type = 0;  // the event the server sends when it has read a picture
  // The request of the last picture shown: the program waits until the server has read
  // it before it sends the next, so that play never runs ahead of what the screen shows
  // and the server stays free for its other clients meanwhile.
  unsigned long last_show = 0;
};

std::unique_ptr<X11SharedScreen> X11SharedScreen::open(SDL_Window* window,
                                                       const PictureMemory& memory) {
  if (memory.segment() == -1) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto parts = std::make_unique<Parts>();
  parts->display = info.info.x11.display;
  parts->window = info.info.x11.window;
  Display* const display = parts->display;
  if (!is_local(display) || !XShmQueryExtension(display)) return nullptr;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, parts->window, &attributes) ||
      !takes_picture_pixels(display, attributes)) {
    return nullptr;
  }

  parts->segment.shmid = memory.segment();
  parts->segment.shmaddr = reinterpret_cast<char*>(memory.data());
  parts->segment.readOnly = True;
  // The only round trips: what was asked before is settled first, so that the handler
  // hears of the attach alone, and then whether the server could attach the segment.
  XSync(display, False);
  attach_refused = false;
  XErrorHandler previous = XSetErrorHandler(note_refusal);
  const bool asked = XShmAttach(display, &parts->segment);
  XSync(display, False);
  XSetErrorHandler(previous);
  if (!asked || attach_refused) return nullptr;

  // A template that each show fills in: made once, so showing allocates nothing.
  XImage* image = XShmCreateImage(display, attributes.visual, attributes.depth, ZPixmap,
                                  nullptr, &parts->segment, 1, 1);
  if (!image) {
    XShmDetach(display, &parts->segment);
    return nullptr;
  }
  parts->image = *image;
  image->data = nullptr;
  XDestroyImage(image);
  parts->completion_type = XShmGetEventBase(display) + ShmCompletion;

  XGCValues values{};
  values.graphics_exposures = False;
  parts->gc = XCreateGC(display, parts->window, GCGraphicsExposures, &values);
  return std::unique_ptr<X11SharedScreen>(new X11SharedScreen(std::move(parts)));
}

X11SharedScreen::X11SharedScreen(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

X11SharedScreen::~X11SharedScreen() {
  XFreeGC(parts_->display, parts_->gc);
  XShmDetach(parts_->display, &parts_->segment);
  // The server lets go of the segment before the program unmaps it.
  XSync(parts_->display, False);
}

void X11SharedScreen::fill(const PixelRect& rect, Rgb colour) {
  if (rect.w <= 0 || rect.h <= 0) return;
  XSetForeground(parts_->display, parts_->gc,
                 (static_cast<unsigned long>(colour.r) << 16) |
                     (static_cast<unsigned long>(colour.g) << 8) | colour.b);
  XFillRectangle(parts_->display, parts_->window, parts_->gc, rect.x, rect.y,
                 static_cast<unsigned>(rect.w), static_cast<unsigned>(rect.h));
}

void X11SharedScreen::show(const unsigned char* pixels, int width, int height,
                           const PixelRect& part) {
  if (part.w <= 0 || part.h <= 0) return;
  Display* const display = parts_->display;
  // Takes in what the server has sent so far without waiting: the last picture's
  // completion notice, once read, moves the count of requests it has done past it. Until
  // then the program waits for that notice, which asks nothing of the server; the
  // notice stays queued for SDL, which passes over it.
  XEventsQueued(display, QueuedAfterReading);
  if (LastKnownRequestProcessed(display) < parts_->last_show) {
    AwaitedCompletion awaited{parts_->completion_type, parts_->last_show};
    XEvent completion;
    XPeekIfEvent(display, &completion, is_awaited_completion,
                 reinterpret_cast<XPointer>(&awaited));
  }

  XImage image = parts_->image;
  image.width = width;
  image.height = height;
  image.bytes_per_line = 4 * width;
  image.data = const_cast<char*>(reinterpret_cast<const char*>(pixels));
  parts_->last_show = NextRequest(display);
  XShmPutImage(display, parts_->window, parts_->gc, &image, 0, 0, part.x, part.y,
               static_cast<unsigned>(part.w), static_cast<unsigned>(part.h), True);
}

void X11SharedScreen::flush() { XFlush(parts_->display); }

}  // namespace rt::sdl
