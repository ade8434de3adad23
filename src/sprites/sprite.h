// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of one picture on the stage. The activity owns it; the picture and mask
// live in a borrowed pool slot.

#include <cstdint>
#include <string>

namespace pv {

struct Sprite {
  std::int16_t Top = 0;
  std::int16_t Left = 0;
  std::string Name;
  std::int16_t Height = 0;
  std::int16_t Width = 0;
  std::int16_t HalfHeight = 0;
  std::int16_t HalfWidth = 0;
  std::int16_t Slot = -1;  // pool slot 0..11; -1 before the first load
  std::int16_t SlotNumber = 0;
  std::int16_t Value = 0;
  std::string AltName;
  std::int16_t Flag = 0;
};

}  // namespace pv
