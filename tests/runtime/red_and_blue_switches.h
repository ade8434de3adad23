// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The switches of a wait on the harness: red on the left at x 100 and blue on the right at
// x 600, each picture a 10 x 10 red square drawn through an all-black mask, with their press
// sounds; the visual prompt after 5 seconds and the spoken one after 10.

#include "runtime/shared_routines.h"
#include "support/harness.h"

namespace pv::test {

inline void GiveRedAndBlueSwitches(Harness& h, SwitchPicture& left, SwitchPicture& right) {
  for (const char* f : {"com_stop.wav", "aobj_switch_press_red.wav", "aobj_switch_press_blue.wav",
                        "aobj_switch_press_any.wav", "aobj_switch_any_key.wav"}) {
    h.Touch(f);
  }
  left.PressSound = "aobj_switch_press_red.wav";
  right.PressSound = "aobj_switch_press_blue.wav";
  for (Surface* s : {&h.cx.win.PBSwitchLeft, &h.cx.win.PBSwitchRight}) s->Resize(10, 10, Rgb(255, 0, 0));
  for (Surface* s : {&h.cx.win.PBSwitchMaskLeft, &h.cx.win.PBSwitchMaskRight}) s->Resize(10, 10, 0);
  left.Left = 100;
  right.Left = 600;
  h.cx.settings.VisualPromptInterval = 5;
  h.cx.settings.AudioPromptInterval = 10;
}

}  // namespace pv::test
