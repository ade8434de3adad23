// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen pictures of the two switches, chosen per student, and their press sounds.

#include <cstdint>
#include <string>
#include <vector>

#include "state/context.h"

namespace pv {

// The PressSound of a switch for which no picture was chosen.
inline constexpr const char* kNoSwitchPicture = "none";

// Note: x then y, the reverse of the Sprite record.
struct SwitchPicture {
  std::int16_t Left = 0;
  std::int16_t Top = 0;
  std::string PressSound;  // WAV played on a press, or kNoSwitchPicture
  std::int16_t Height = 0;
  std::int16_t Width = 0;
  std::int16_t HalfHeight = 0;
  std::int16_t HalfWidth = 0;
  std::int16_t Shown = 0;  // -1 = on the stage with the stage under it saved; 0 = not shown
};

// Loads both pictures, masks and press sounds by the settings LeftSwitchImage and
// RightSwitchImage (choices 1..9), fills the sizes and sets Shown = 0. Does not draw.
void LoadSwitchPictures(Context& cx, SwitchPicture& left, SwitchPicture& right);
// A record routine, like those of the sprite record: Left = left, Top = top.
void SetSwitchPicturePosition(SwitchPicture& p, int left, int top);
// Moves each picture by the least distance (and no more) so that, wholly on the stage, it
// covers none of the objects: the things the student acts on while the picture flashes
// (ClearPlace says where it goes when the stage has no such place). Call it after the
// pictures are loaded and placed.
void KeepSwitchPicturesClear(Context& cx, SwitchPicture& left, SwitchPicture& right, const std::vector<Rect>& objects);
// Draw the picture over the stage (saving the stage under it) unless already shown; a
// picture whose PressSound is kNoSwitchPicture is never drawn. A picture that would stand
// partly off the stage is first moved in as little as needed (Left and Top change).
void ShowSwitchLeft(Context& cx, SwitchPicture& p);
void ShowSwitchRight(Context& cx, SwitchPicture& p);
// Put back the saved stage if the picture is shown.
void HideSwitchLeft(Context& cx, SwitchPicture& p);
void HideSwitchRight(Context& cx, SwitchPicture& p);

}  // namespace pv
