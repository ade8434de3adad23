// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model of the activity window: its off-screen surfaces, its stage, its buttons and
// labels, and its three key fields. The desktop window is a view of this model.

#include <array>
#include <cstdint>
#include <string>

#include "formats/surface.h"
#include "base/translation.h"
#include "state/switch_settings.h"

namespace pv {

struct Control {
  std::string Caption;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = false;
};

constexpr int kPoolSize = 12;

struct ActivityWindow {
  Surface PBACK;  // the visible stage
  std::array<Surface, kPoolSize> PBPic;
  std::array<Surface, kPoolSize> PBMask;
  Surface PBSaveBack;
  Surface PBTemp;
  Surface PBBltTemp;
  Surface PBScanPointer, PBScanPointerMask, PBScanPointerBack;
  Surface PBSwitchLeft, PBSwitchMaskLeft, PBSwitchSaveBackLeft;
  Surface PBSwitchRight, PBSwitchMaskRight, PBSwitchSaveBackRight;

  // The labels stand under the buttons with the same left edge, so they are as wide.
  // Captions in English; the window shows them translated under "ActivityWindow".
  Control CmdNext{PV_TEXT("ActivityWindow", "Next"), 0, 0, 140, 30, true};
  Control CmdQuit{PV_TEXT("ActivityWindow", "Activities"), 0, 0, 140, 30, true};
  Control LabLitRemainLeft{PV_TEXT("ActivityWindow", "Presses Remaining"), 0, 0, 140, 20, false};
  Control LabRemainLeft{"", 0, 0, 140, 20, false};
  Control LabLitRemainRight{PV_TEXT("ActivityWindow", "Presses Remaining"), 0, 0, 140, 20, false};
  Control LabRemainRight{"", 0, 0, 140, 20, false};

  std::int16_t LeftPressed = 0;
  std::int16_t RightPressed = 0;
  std::int16_t KeyReleased = 1;
  // True while WaitForSwitch runs: the events it lets run are the activity waiting for a press.
  bool WaitingForSwitch = false;
  // Where each switch's press stands under the student's acceptance and release times.
  SwitchPresses presses;
};

}  // namespace pv
