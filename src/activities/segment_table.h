#pragma once
// The 21 segments in the order the driver runs them.

#include <array>

#include "state/context.h"

namespace pv {

using ActivityRoutine = void (*)(Context&);

// Each activity records its own title in the statistics.
struct Segment {
  int Number;
  const char* Activity;  // what the activity is
  ActivityRoutine Run;
};

constexpr int kSegmentCount = 21;

const std::array<Segment, kSegmentCount>& SegmentTable();

}  // namespace pv
