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

  // The form state, all empty until something stores into it.
  rt::Variant k;    // the delay count: Delay counts from 0 up to it
  rt::Variant l;    // the position: the frame shown, 0 to 23
  rt::Variant m;    // the reverse flag: 1 while playing backward
  rt::Variant mm;   // the forward flag: 1 while playing forward
  rt::Variant n;    // the run state (1 running, 0 paused) or a command code for the next pass
  rt::Variant m1;   // m, kept while the mouse scrubs
  rt::Variant mm1;  // mm, kept while the mouse scrubs
  rt::Variant n1;   // n, kept while the mouse scrubs
  rt::Variant nm;   // the mouse mode: 0 speed, 1 scrub
  rt::Variant yyy;  // the last Y seen in scrub mode
  rt::Variant hl;   // the bank number: frame l + hl * v2 is shown
  rt::Variant v1;   // the backward step: one frame back is v1 forward
  rt::Variant v2;   // the frame count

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
