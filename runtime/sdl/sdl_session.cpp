// The real platform: an SDL window holding the picture box, its input, and the pictures
// decoded into the window's pixel format. The only file that includes SDL.h.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "runtime/program_end.h"
#include "runtime/sdl/sdl_session.h"
#include "runtime/sdl/input_mapping.h"
#include "runtime/sdl/jpeg_decoder.h"
#include "platform_error.h"
#include "wayland_seat.h"
#include "x11_shared_pictures.h"

namespace rt {
namespace {

using sdl::kEdgeWidth;
using sdl::PlatformError;

// The classic 3-D colours of a sunken edge and the box's background.
struct Colour {
  Uint8 r, g, b;
};
constexpr Colour kShadow{128, 128, 128};      // outer top and left
constexpr Colour kDarkShadow{64, 64, 64};     // inner top and left
constexpr Colour kHighlight{255, 255, 255};   // outer bottom and right
constexpr Colour kLight{192, 192, 192};       // inner bottom and right
constexpr Colour kBackground{192, 192, 192};  // the inside where no picture covers it

// The status a control reports when it is handed something it cannot take.
constexpr std::int32_t kInvalidArgument = static_cast<std::int32_t>(0x80070057);

// Video drivers that SDL falls back to when it reaches no display: they show nothing.
constexpr std::string_view kHeadlessDrivers[] = {"dummy", "offscreen"};

[[noreturn]] void fail(const std::string& what_failed) {
  throw PlatformError(what_failed, SDL_GetError());
}

// Owns SDL's video subsystem (and with it the event queue) for the program's run.
class SdlVideo {
 public:
  explicit SdlVideo(const char* program) {
    // A held button keeps the pointer's movements coming, with positions outside the window.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The click that activates the window reaches the box too; X11 would drop it otherwise.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Only the displays that the environment names are tried, unless the user chose a
    // driver: probing others prints libraries' complaints and ends in a driver that
    // shows nothing.
    const std::string drivers = drivers_for_environment();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (drivers.empty() && !chosen) {
      throw PlatformError("no display",
                          "neither DISPLAY nor WAYLAND_DISPLAY is set" + advice(program));
    }
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    leave_out_seatless_wayland(chosen ? chosen : drivers, program);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      const std::string why = SDL_GetError();
      SDL_Quit();
      throw PlatformError("no display", why + displays_named() + advice(program));
    }
    // SDL may still have settled on a driver that would play into nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    for (std::string_view headless : kHeadlessDrivers) {
      if (driver && headless == driver) {
        const std::string chosen = driver;
        SDL_Quit();
        throw PlatformError("no display", "SDL chose its '" + chosen +
                                              "' video driver, which shows nothing" +
                                              advice(program));
      }
    }
  }
  ~SdlVideo() {
    // Another session may still be open (the show-pass benchmark opens two): SDL counts
    // its users, and ends only with the last.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

 private:
  static bool is_set(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
  }

  static std::string drivers_for_environment() {
    std::string drivers;
    if (is_set("DISPLAY")) drivers = "x11";
    if (is_set("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
  }

  // SDL's Wayland driver crashes inside SDL_Init on a compositor without a seat (one with
  // no keyboard or mouse at all), so such a compositor is left out of `drivers`, the list
  // that SDL is about to try, and when it was the only one the program stops here.
  static void leave_out_seatless_wayland(std::string_view drivers, const char* program) {
    if (drivers.find("wayland") == std::string_view::npos) return;
    if (sdl::wayland_seat_offer() != sdl::SeatOffer::NotOffered) return;
    std::string others;
    for (std::size_t start = 0; start <= drivers.size();) {
      const std::size_t end = std::min(drivers.find(',', start), drivers.size());
      const std::string_view driver = drivers.substr(start, end - start);
      if (!driver.empty() && driver != "wayland") {
        if (!others.empty()) others += ',';
        others += driver;
      }
      start = end + 1;
    }
    if (others.empty()) {
      const char* socket = SDL_getenv("WAYLAND_DISPLAY");
      throw PlatformError("no display", std::string("the Wayland compositor (WAYLAND_DISPLAY=") +
                                            (socket ? socket : "") +
                                            ") offers no seat: no keyboard and no mouse" +
                                            advice(program));
    }
    // Above the user's own SDL_VIDEODRIVER, which would otherwise win.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, others.c_str(), SDL_HINT_OVERRIDE);
  }

  static std::string displays_named() {
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      if (!is_set(variable)) continue;
      named += (named.empty() ? " (" : ", ") + std::string(variable) + "=" + SDL_getenv(variable);
    }
    return named.empty() ? named : named + ")";
  }

  static std::string advice(const char* program) {
    return std::string("; run it in a desktop session, or under Xvfb (xvfb-run ./") + program +
           ")";
  }
};

struct WindowCloser {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using WindowOwner = std::unique_ptr<SDL_Window, WindowCloser>;
using SurfaceOwner = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// Pictures are decoded into the pixel format of X11 and Wayland windows, so that drawing
// one is a plain copy there; on any other window the blit converts.
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_XRGB8888;

using MemoryRef = std::shared_ptr<const sdl::PictureMemory>;

constexpr int kPictureBytesPerPixel = SDL_BYTESPERPIXEL(kPictureFormat);

// A decoded picture: its pixels, rows packed with no gap, in the memory that holds them
// all, and the surface that draws them.
class SurfacePicture final : public Picture {
 public:
  SurfacePicture(sdl::PictureSize size, MemoryRef memory, unsigned char* pixels,
                 const std::string& name)
      : memory_(std::move(memory)),
        surface_(SDL_CreateRGBSurfaceWithFormatFrom(
            pixels, size.width, size.height, SDL_BITSPERPIXEL(kPictureFormat),
            size.width * kPictureBytesPerPixel, kPictureFormat)) {
    if (!surface_) fail("cannot make room for " + name);
  }
  SDL_Surface* surface() const { return surface_.get(); }

 private:
  MemoryRef memory_;  // holds the pixels
  SurfaceOwner surface_;
};

// Decodes every picture on threads of its own from the moment it is made, so that the
// window opens meanwhile; finish() hands them over once all are done. Not movable: the
// decoding refers to its members.
class PictureDecoding {
 public:
  // Throws PlatformError when a header does not read or there is no room.
  explicit PictureDecoding(std::span<const std::span<const unsigned char>> files) {
    names_.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      names_.push_back("the picture of image " + std::to_string(i + 1));
    }
    sdl::JpegDecoder header_reader;
    std::vector<sdl::PictureSize> sizes;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
      sizes.push_back(header_reader.read_size(files[i], names_[i].c_str()));
      bytes += picture_bytes(sizes[i]);
    }
    // Left unfilled: the pages are first touched by the decoding threads, in parallel,
    // and never written twice.
    memory_ = std::make_shared<sdl::PictureMemory>(bytes);
    unsigned char* pixels = memory_->data();
    for (std::size_t i = 0; i < files.size(); ++i) {
      pictures_.push_back(std::make_shared<SurfacePicture>(sizes[i], memory_, pixels, names_[i]));
      targets_.push_back({files[i], names_[i].c_str(), pixels,
                          sizes[i].width * kPictureBytesPerPixel, sizes[i]});
      pixels += picture_bytes(sizes[i]);
    }
    try {
      done_ = std::async(std::launch::async, [this] { sdl::decode_in_parallel(targets_); });
    } catch (const std::system_error&) {
      // No thread to spare: finish() decodes on the calling thread instead.
    }
  }
  ~PictureDecoding() {
    if (done_.valid()) done_.wait();
  }
  PictureDecoding(const PictureDecoding&) = delete;
  PictureDecoding& operator=(const PictureDecoding&) = delete;

  const sdl::PictureMemory& memory() const { return *memory_; }

  // Blocks until every picture is decoded; throws the first failure, in picture order.
  std::vector<PictureRef> finish() {
    if (done_.valid()) {
      done_.get();
    } else {
      sdl::decode_in_parallel(targets_);
    }
    return std::move(pictures_);
  }

 private:
  static std::size_t picture_bytes(sdl::PictureSize size) {
    return std::size_t(size.width) * kPictureBytesPerPixel * size.height;
  }

  std::vector<std::string> names_;
  std::shared_ptr<sdl::PictureMemory> memory_;
  std::vector<PictureRef> pictures_;
  std::vector<sdl::DecodeTarget> targets_;
  std::future<void> done_;
};

// The form's window and its one visible control, the picture box, and the event pump
// that feeds the box's handlers. Runs on the GUI thread only.
class SdlPlatform final : public Platform {
 public:
  // Draws with requests that name the pictures in `shared` where the display can read
  // them there; otherwise (no `shared`, or a remote, Wayland or other-depth display)
  // through the window surface, which copies each frame. Chosen once, here.
  SdlPlatform(const FormDefinition& definition, const sdl::PictureMemory* shared)
      : client_{0, 0, definition.client_width / kTwipsPerPixel,
                definition.client_height / kTwipsPerPixel},
        box_{0, 0, definition.picture_box_width / kTwipsPerPixel,
             definition.picture_box_height / kTwipsPerPixel},
        inside_{box_.x + kEdgeWidth, box_.y + kEdgeWidth, box_.w - 2 * kEdgeWidth,
                box_.h - 2 * kEdgeWidth},
        scale_(sdl::user_scale_of(definition)),
        window_(open_window(definition.caption, client_)) {
    if (!window_) fail("cannot open the window");
    SDL_IntersectRect(&inside_, &client_, &visible_inside_);
    if (shared) shared_screen_ = sdl::X11SharedScreen::open(window_.get(), *shared);
    // The window surface would be a second copy of the window's pixels, unused.
    if (!shared_screen_) open_window_surface();
    SDL_StartTextInput();
  }

  void show() { SDL_ShowWindow(window_.get()); }

  // Shows `message` in a box over the window and waits until it is dismissed.
  void show_error(const char* title, const char* message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message, window_.get());
  }

  std::int32_t set_picture(const PictureRef& picture) override {
    const auto* surface_picture = dynamic_cast<const SurfacePicture*>(picture.get());
    if (picture && !surface_picture) return kInvalidArgument;
    picture_ = picture;
    shown_surface_ = surface_picture ? surface_picture->surface() : nullptr;
    return 0;
  }

  std::int32_t hide_form() override {
    SDL_HideWindow(window_.get());
    return 0;
  }

  void run_pending_events(PictureBoxEvents& events) override {
    SDL_PumpEvents();
    // Takes the queued events one at a time, so that an event that a handler leaves
    // behind by ending the program is never half handled.
    SDL_Event event;
    for (;;) {
      const int taken = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
      if (taken < 0) fail("cannot read the window's events");
      if (taken == 0) break;
      dispatch(event, events);
    }
    redraw_if_needed();
  }

 private:
  // Opens the window hidden, where SDL places it by default unless the screen is too small
  // for it: SDL would centre it then, with its title bar and its top-left corner off the
  // screen; it goes against the screen's top or left edge instead.
  static SDL_Window* open_window(const char* caption, const SDL_Rect& client) {
    int x = SDL_WINDOWPOS_UNDEFINED, y = SDL_WINDOWPOS_UNDEFINED;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      if (client.w > usable.w) x = usable.x;
      if (client.h > usable.h) y = usable.y;
    }
    return SDL_CreateWindow(caption, x, y, client.w, client.h, SDL_WINDOW_HIDDEN);
  }

  // Chooses how the window's pixels reach the screen, which SDL settles for the whole run
  // on the first surface it makes, and makes it now, while the window is hidden, since
  // SDL may have to make the window anew for it.
  void open_window_surface() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool known_format = SDL_GetWindowPixelFormat(window_.get()) != SDL_PIXELFORMAT_UNKNOWN;
    // On X11 the window surface goes straight to the server; left to itself SDL would put
    // it behind an OpenGL texture, which on a software GL is several times slower per
    // frame. Only where SDL knows no pixel format for the screen's depth (30 bits) can its
    // surface not be made, and that texture is the one way to draw there. Other drivers
    // (Wayland) have no surface of their own and always need the texture.
    if (driver && std::string_view(driver) == "x11" && known_format) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_GetWindowSurface(window_.get())) return;
    if (known_format) fail("cannot draw in the window");
    throw PlatformError("cannot draw in the window",
                        std::string("SDL cannot draw at the screen's colour depth (") +
                            SDL_GetError() + "); use a screen of 16 or 24 bits");
  }

  SDL_Surface* window_surface() {
    // Valid until the window changes size; SDL makes a new one then.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) fail("cannot draw in the window");
    return surface;
  }

  void dispatch(const SDL_Event& event, PictureBoxEvents& events) {
    switch (event.type) {
      case SDL_QUIT:
        end_program();
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            end_program();
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            whole_window_stale_ = true;
            break;
          default:
            break;
        }
        break;
      case SDL_TEXTINPUT:
        for (std::int16_t code : sdl::key_codes_of_text(event.text.text)) {
          events.on_key_press(code);
        }
        break;
      case SDL_KEYDOWN:
        if (const std::int16_t code = control_key_code(event.key.keysym.sym); code != 0) {
          std::int16_t key_ascii = code;
          events.on_key_press(key_ascii);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        raise(clicks_.press(event.button.clicks, over_box(event.button.x, event.button.y)),
              events);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        raise(clicks_.release(event.button.clicks, over_box(event.button.x, event.button.y)),
              events);
        break;
      case SDL_MOUSEMOTION: {
        const SDL_Keymod modifiers = SDL_GetModState();
        std::int16_t button = sdl::button_mask(event.motion.state);
        std::int16_t shift = sdl::shift_mask({.shift = (modifiers & KMOD_SHIFT) != 0,
                                              .ctrl = (modifiers & KMOD_CTRL) != 0,
                                              .alt = (modifiers & KMOD_ALT) != 0});
        float x = sdl::to_user_scale(event.motion.x, scale_.across);
        float y = sdl::to_user_scale(event.motion.y, scale_.down);
        events.on_mouse_move(button, shift, x, y);
        break;
      }
      default:
        break;
    }
  }

  // The code of a key that types no character but has one: 0 for every other key, whose
  // press raises nothing. Characters arrive as text, in the keyboard's own layout.
  static std::int16_t control_key_code(SDL_Keycode key) {
    switch (key) {
      case SDLK_ESCAPE: return 27;
      case SDLK_RETURN:
      case SDLK_KP_ENTER: return 13;
      case SDLK_BACKSPACE: return 8;
      case SDLK_TAB: return 9;
      default: return 0;
    }
  }

  static void raise(sdl::ButtonEffect effect, PictureBoxEvents& events) {
    if (effect == sdl::ButtonEffect::Click) events.on_click();
    if (effect == sdl::ButtonEffect::DoubleClick) events.on_double_click();
  }

  // Whether window pixel (x, y) lies on the part of the box that the window shows.
  bool over_box(int x, int y) const {
    const SDL_Point point{x, y};
    return SDL_PointInRect(&point, &box_) && SDL_PointInRect(&point, &client_);
  }

  void redraw_if_needed() {
    if (!whole_window_stale_ && shown_surface_ == drawn_surface_) return;
    if (shared_screen_) {
      redraw_shared();
      return;
    }
    SDL_Surface* const screen = window_surface();
    if (whole_window_stale_) {
      SDL_SetClipRect(screen, nullptr);
      draw_edge([&](const SDL_Rect& rect, Colour colour) { fill(screen, rect, colour); });
    }
    draw_inside(screen);
    // Clipped to the window as it is now: squeezed narrower or lower than where the
    // rectangle starts, SDL's X11 driver would hand the server a negative size, which it
    // refuses with an error that ends the program.
    const SDL_Rect whole_surface{0, 0, screen->w, screen->h};
    SDL_Rect changed;
    if (SDL_IntersectRect(whole_window_stale_ ? &client_ : &visible_inside_, &whole_surface,
                          &changed) &&
        SDL_UpdateWindowSurfaceRects(window_.get(), &changed, 1) != 0) {
      fail("cannot draw in the window");
    }
    drawn_surface_ = shown_surface_;
    whole_window_stale_ = false;
  }

  void fill(SDL_Surface* screen, const SDL_Rect& rect, Colour colour) {
    SDL_FillRect(screen, &rect, SDL_MapRGB(screen->format, colour.r, colour.g, colour.b));
  }

  // The same frame as redraw_if_needed() draws, drawn on the server from the picture it
  // has attached: only the inside that the picture does not cover is filled.
  void redraw_shared() {
    const auto fill_shared = [&](const SDL_Rect& rect, Colour colour) {
      shared_screen_->fill({rect.x, rect.y, rect.w, rect.h}, {colour.r, colour.g, colour.b});
    };
    if (whole_window_stale_) draw_edge(fill_shared);
    const SDL_Rect& v = visible_inside_;
    const int covered_w = shown_surface_ ? std::min(shown_surface_->w, v.w) : 0;
    const int covered_h = shown_surface_ ? std::min(shown_surface_->h, v.h) : 0;
    if (shown_surface_) {
      shared_screen_->show(static_cast<const unsigned char*>(shown_surface_->pixels),
                           shown_surface_->w, shown_surface_->h,
                           {v.x, v.y, covered_w, covered_h});
    }
    fill_shared({v.x + covered_w, v.y, v.w - covered_w, v.h}, kBackground);
    fill_shared({v.x, v.y + covered_h, covered_w, v.h - covered_h}, kBackground);
    shared_screen_->flush();
    drawn_surface_ = shown_surface_;
    whole_window_stale_ = false;
  }

  // Calls fill(rect, colour) for each line of the box's sunken edge.
  template <class Fill>
  void draw_edge(const Fill& fill) const {
    const SDL_Rect& b = box_;
    // Outer ring, then inner ring; top and left first, so the bottom and right lines
    // own the two corners where they meet them.
    fill({b.x, b.y, b.w, 1}, kShadow);
    fill({b.x, b.y, 1, b.h}, kShadow);
    fill({b.x, b.y + b.h - 1, b.w, 1}, kHighlight);
    fill({b.x + b.w - 1, b.y, 1, b.h}, kHighlight);
    fill({b.x + 1, b.y + 1, b.w - 2, 1}, kDarkShadow);
    fill({b.x + 1, b.y + 1, 1, b.h - 2}, kDarkShadow);
    fill({b.x + 1, b.y + b.h - 2, b.w - 2, 1}, kLight);
    fill({b.x + b.w - 2, b.y + 1, 1, b.h - 2}, kLight);
  }

  void draw_inside(SDL_Surface* screen) {
    // The picture keeps its own size, cut off at the inside's edges.
    SDL_SetClipRect(screen, &inside_);
    if (!shown_surface_ || shown_surface_->w < visible_inside_.w ||
        shown_surface_->h < visible_inside_.h) {
      fill(screen, inside_, kBackground);
    }
    if (shown_surface_) {
      SDL_Rect at{inside_.x, inside_.y, 0, 0};
      if (SDL_BlitSurface(shown_surface_, nullptr, screen, &at) != 0) {
        fail("cannot draw the picture");
      }
    }
  }

  const SDL_Rect client_;   // the window's client area
  const SDL_Rect box_;      // the picture box, reaching below the client area
  const SDL_Rect inside_;   // the box less its edge
  SDL_Rect visible_inside_;  // the part of the inside that the client area shows
  const sdl::UserScale scale_;
  WindowOwner window_;
  std::unique_ptr<sdl::X11SharedScreen> shared_screen_;  // null: drawing through SDL

  PictureRef picture_;  // keeps the shown picture alive
  SDL_Surface* shown_surface_ = nullptr;
  SDL_Surface* drawn_surface_ = nullptr;  // what the window shows now
  bool whole_window_stale_ = true;        // nothing drawn yet, or exposed since
  sdl::ClickTracker clicks_;              // the left button's presses, as clicks
};

}  // namespace

namespace sdl {

// What SDL and the libraries under it read from the environment at start-up, set wherever
// the user has not set it. Made before any thread starts: the decoding threads read the
// environment as they start, and changing it while another thread reads it can crash.
struct StartEnvironment {
  StartEnvironment() {
    // Given the choice, SDL's X11 driver takes a DirectColor visual, whose colour map
    // turns the pixels written into other colours (black into dark purple at 16 bits); on
    // a TrueColor visual a pixel is its colour.
    setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);
    // With no session bus named, D-Bus would try to launch one for the program (a daemon
    // that outlives it) before the window can open; the player has nothing to say on a
    // bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    // The player takes only what a single key types (- + , / * . and space) and a few
    // keys that type nothing; a composed character means nothing to it, so the compose
    // table, which takes Xlib several milliseconds to read, stays unread.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
  }
};

struct Session::Parts {
  // The pictures decode while SDL starts and the window opens: the two take about as
  // long, and frame 0 can show only once both are done.
  Parts(const FormDefinition& definition, ShowPath path)
      : decoding(definition.image_pictures),
        video(definition.name),
        platform(definition, path == ShowPath::Fastest ? &decoding.memory() : nullptr),
        pictures(decoding.finish()) {}

  StartEnvironment environment;
  PictureDecoding decoding;  // holds the pictures' memory for as long as the window shows them
  SdlVideo video;
  SdlPlatform platform;
  std::vector<PictureRef> pictures;
};

Session::Session(const FormDefinition& definition, ShowPath path)
    : parts_(std::make_unique<Parts>(definition, path)) {}

Session::~Session() = default;

Platform& Session::platform() { return parts_->platform; }

std::span<const PictureRef> Session::pictures() const { return parts_->pictures; }

void Session::show() { parts_->platform.show(); }

void Session::show_error(const char* title, const char* message) {
  parts_->platform.show_error(title, message);
}

}  // namespace sdl
}  // namespace rt
