// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sprite engine's module variables: the screen grid, the pool occupancy, the slot
// layout and the scan pointer's targets. The grid, pool and layout are reset before every
// activity; the scan pointer by InitScanPointer.

#include <array>
#include <cstdint>
#include <string>

#include "state/activity_window.h"

namespace pv {

struct ScreenGrid {
  std::int16_t ScreenHeightPx = 0;
  std::int16_t ScreenWidthPx = 0;
  std::int16_t RowThird = 0;
  std::int16_t RowTwoThirds = 0;
  std::int16_t RowHalf = 0;
  std::int16_t RowQuarter = 0;
  std::int16_t RowThreeQuarters = 0;
  std::int16_t ColHalf = 0;
  std::int16_t ColQuarter = 0;
  std::int16_t ColThreeQuarters = 0;
};

struct SpriteEngine {
  ScreenGrid Grid;
  std::array<std::int16_t, kPoolSize> SlotInUse{};
  std::string SlotLayout;
  std::int16_t SlotCount = 0;
  // The scan pointer: row i (1..20) of ScanTargets is target i, columns 1..4 hold its
  // left, top, width and height; row 0 and column 0 are unused.
  std::array<std::array<std::int16_t, 5>, 21> ScanTargets{};
  std::int16_t ScanTargetCount = 0;
  std::int16_t ScanIndex = 1;
  std::int16_t ScanPointerHidden = 1;
  std::int16_t ScanPointerLeft = 0;
  std::int16_t ScanPointerTop = 0;
};

}  // namespace pv
