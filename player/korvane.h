// The form korvane: the frame player's one window, its state and its handlers.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "runtime/form.h"
#include "runtime/form_definition.h"
#include "runtime/picture_table.h"
#include "runtime/variant.h"

// Plays the 24 stored frames as an endless loop and lets the keyboard and the mouse on
// Picture1 drive it. Form_Activate never returns: after loading it runs the playback
// loop. Every other handler runs nested in an event-pump pass: one after each frame
// loaded, or the one at the end of Delay.
class korvane : public rt::Form {
 public:
  static constexpr int kFrameCount = 24;

  // The window's stored definition: caption, layout and the pictures of Image1 … Image24.
  static rt::FormDefinition definition();
  static std::unique_ptr<rt::Form> create(rt::Platform& platform,
                                          std::span<const rt::PictureRef> image_pictures);

  korvane(rt::Platform& platform, std::span<const rt::PictureRef> image_pictures);

  // The form state: delay count, position, reverse and forward flags, run state and
  // command code, their copies while scrubbing, mouse mode, last scrub Y, bank number,
  // backward step and frame count. All empty until something stores into them.
  rt::Variant k, l, m, mm, n, m1, mm1, n1, nm, yyy, hl, v1, v2;

  void Form_Activate();
  void Picture1_Click();
  void Picture1_DblClick();
  void Picture1_KeyPress(std::int16_t& KeyAscii);
  void Picture1_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);

 private:
  void Delay();

  rt::PictureBox& Picture1() { return picture_box(); }
  const rt::ImageControl& Image(int number) const { return image(number); }

  // The event bindings: each event of Picture1 goes to its handler.
  void on_activate() override { Form_Activate(); }
  void on_click() override { Picture1_Click(); }
  void on_double_click() override { Picture1_DblClick(); }
  void on_key_press(std::int16_t& key_ascii) override { Picture1_KeyPress(key_ascii); }
  void on_mouse_move(std::int16_t& button, std::int16_t& shift, float& x, float& y) override {
    Picture1_MouseMove(button, shift, x, y);
  }

  rt::PictureTable<kFrameCount> frames;
};
