#pragma once
// The sprite engine's module variables: the screen grid, the pool occupancy, the slot
// layout and the scan pointer's targets. Reset before every activity.

#include <array>
#include <cstdint>
#include <string>

#include "runtime/activity_window.h"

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
  std::int16_t ScanTargetCount = 0;
};

}  // namespace pv
