// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one pass of the animation delay loop, for counts from 1 to a million.
// The time per pass should be the same at every count: the loop is neither removed by the
// compiler nor doing anything but its add and compare. For the smallest counts the call
// itself still shows.

#include <benchmark/benchmark.h>

#include "timing_sound/killtime.h"

static void BM_Delay(benchmark::State& state) {
  const double count = static_cast<double>(state.range(0));
  for (auto _ : state) pv::Delay(count);
  const double passes = count + 1;  // a whole count makes count + 1 passes
  // Seconds per pass, shown with an SI prefix ("480p" = 0.48 ns).
  state.counters["per_pass"] =
      benchmark::Counter(passes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Delay)->RangeMultiplier(10)->Range(1, 1000000);
