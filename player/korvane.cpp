#include "player/korvane.h"

#include "runtime/counting_loop.h"
#include "runtime/program_end.h"
#include "runtime/runtime_error.h"
#include "runtime/single_rounding.h"
#include "runtime/text.h"

namespace {

// A failed call into one of the form's own methods names the form's own interface.
constexpr const char* kFormInterface = "korvane";

}  // namespace

korvane::korvane(rt::Platform& platform, std::span<const rt::PictureRef> image_pictures)
    : rt::Form(platform, image_pictures) {}

std::unique_ptr<rt::Form> korvane::create(rt::Platform& platform,
                                          std::span<const rt::PictureRef> image_pictures) {
  return std::make_unique<korvane>(platform, image_pictures);
}

void korvane::Form_Activate() {
  // Load the table from Image1 … Image24, showing frame 0 at once and letting the
  // window paint and answer after each further frame.
  frames[0] = Image(1).picture();
  rt::check_call(Picture1().set_picture(frames[0]), "PictureBox", "Picture");
  for (int i = 1; i < kFrameCount; ++i) {
    frames[i] = Image(i + 1).picture();
    run_pending_events();
  }

  n = 1_i16;
  k = 1000000_i32;
  hl = 0_i16;
  v1 = 23_i16;
  v2 = 24_i16;

  for (;;) {
    if (n == -1_i16) {
      l = (l + v1) % v2;
      mm = 0_i16;
      m = 1_i16;
      n = 1_i16;
    }
    if (n == 3_i16) {
      l = (l + 1_i16) % v2;
      m = 0_i16;
      mm = 1_i16;
      n = 1_i16;
    }
    if (n == -2_i16) {
      l = (((l + v1) + m) + mm) % v2;
      mm = 0_i16;
      m = 0_i16;
      n = 0_i16;
    }
    if (n == 2_i16) {
      l = (((l + 1_i16) - m) - mm) % v2;
      mm = 0_i16;
      m = 0_i16;
      n = 0_i16;
    }
    if ((n != 0_i16) & (m == 0_i16)) l = (l + n) % v2;
    if (m == 1_i16) l = (l + v1) % v2;

    rt::PictureBox& box = Picture1();
    const std::int32_t shown = (l + (hl * v2)).to_long();
    rt::check_call(box.set_picture(frames[shown]), "PictureBox", "Picture");

    Delay();
  }
}

void korvane::Picture1_Click() {
  if (nm == 0_i16) {
    n1 = n;
    mm1 = mm;
    m1 = m;
  }
  nm = (nm + 1_i16) % 2_i16;
  if (nm == 0_i16) {
    n = n1;
    mm = mm1;
    m = m1;
  }
}

void korvane::Picture1_DblClick() {
  rt::check_call(hide(), kFormInterface, "Hide");
  rt::end_program();
}

void korvane::Delay() {
  // The count is the player's pace: one empty round for each whole number from 0 up to
  // k (none when k is below 0), then one pump pass.
  rt::Variant counter;
  rt::CountingLoop count;
  for (bool more = count.start(counter, 0_i16, k, 1_i16); more; more = count.step(counter)) {
  }
  run_pending_events();
}

void korvane::Picture1_KeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii == 27) {
    rt::check_call(hide(), kFormInterface, "Hide");
    rt::end_program();
  }
  if (rt::chr(KeyAscii) == u"-") n = -1_i16;
  if ((rt::chr(KeyAscii) == u"+") | (rt::chr(KeyAscii) == u",")) n = 3_i16;
  if (rt::chr(KeyAscii) == u"/") n = -2_i16;
  if ((rt::chr(KeyAscii) == u"*") | (rt::chr(KeyAscii) == u".") | (rt::chr(KeyAscii) == u" ")) {
    n = 2_i16;
  }
}

void korvane::Picture1_MouseMove(std::int16_t& /*Button*/, std::int16_t& /*Shift*/, float& X,
                                 float& Y) {
  if (nm == 0_i16) {
    // Both products are exact in a double; the one rounding is to the 32-bit float.
    k = rt::Variant::single(rt::round_to_single(double{X} * 30.0 * double{Y}));
  }
  if (nm != 0_i16) {
    k = 10000_i16;
    n = (rt::Variant::single(Y) >= yyy) ? 2_i16 : -2_i16;
    yyy = rt::Variant::single(Y);
  }
}
