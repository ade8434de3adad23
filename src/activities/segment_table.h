#pragma once
// The 21 segments in the order the driver runs them.

#include <array>

#include "runtime/context.h"

namespace pv {

using ActivityRoutine = void (*)(Context&);

struct Segment {
  int Number;
  const char* Lesson;    // heading in the activity selection
  const char* Activity;  // what the activity is
  const char* Title;     // recorded in the statistics ("" = no record; Lesson 4 adds the stage)
  ActivityRoutine Run;
};

constexpr int kSegmentCount = 21;

const std::array<Segment, kSegmentCount>& SegmentTable();

}  // namespace pv
