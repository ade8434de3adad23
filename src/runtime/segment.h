// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A segment as the driver runs it: its number in the selection, what it is, and its routine.

#include "state/context.h"

namespace pv {

using ActivityRoutine = void (*)(Context&);

// Each activity records its own title in the statistics.
struct Segment {
  int Number;
  const char* Activity;  // what the activity is
  ActivityRoutine Run;
};

}  // namespace pv
