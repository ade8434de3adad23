// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing_sound/killtime.h"

#include <algorithm>

namespace pv {

namespace {
// Short enough that a 0.01 s pause ends close to its time.
constexpr double kSleepSlice = 0.002;
// Keeps a wait moving on a clock that only advances when slept on.
constexpr double kShortestSlice = 0.0001;
}  // namespace

void Delay(double count) {
  DelayPasses(count, [] {});
}

void WaitSeconds(Context& cx, double seconds) {
  Clock& clock = *cx.platform.clock;
  cx.platform.presenter->Flush();
  const double start = clock.MonotonicSeconds();
  for (;;) {
    const double elapsed = clock.MonotonicSeconds() - start;
    if (elapsed > seconds) return;
    clock.Sleep(std::clamp(seconds - elapsed, kShortestSlice, kSleepSlice));
  }
}

}  // namespace pv
