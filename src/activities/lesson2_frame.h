// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame of the two-switch activities of Lesson 2: the stage in two halves, a switch
// picture over each, a number of presses per switch, and a closing effect per half.

#include <functional>
#include <string>
#include <vector>

#include "formats/surface.h"
#include "state/context.h"

namespace pv {

struct TwoSwitchActivity {
  std::string title;
  Pixel leftHalf = 0, rightHalf = 0;
  int dividerBand = 0;
  Pixel dividerColour = 0;
  bool pauseBeforeLeftErase = false;
  bool pauseBeforeRightErase = false;
  std::function<void()> load;         // load the sprites
  std::function<void()> place;        // draw them on the painted, saved stage
  // Where the things the student acts on stand once placed: the switch pictures keep clear.
  std::function<std::vector<Rect>()> keepClear;
  std::function<void()> leftEffect;   // what an accepted Step press does on the left half
  std::function<void()> rightEffect;  // what an accepted Select press does on the right half
};

// Set-up, the press loop until both switches are used up (or "Next" / "Activities"), then
// the closing steps: the stage black, the record written.
void RunTwoSwitchActivity(Context& cx, const TwoSwitchActivity& activity);

}  // namespace pv
