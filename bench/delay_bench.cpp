// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one pass of the animation delay loop, for counts from 1 to a million.
// The time per pass should be the same at every count: the loop is neither removed by the
// compiler nor doing anything but its add and compare. For the smallest counts the call
// itself still shows.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "goal_report.h"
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

// The calibration counts passes: from a thousand passes on, one costs the same at every count.
constexpr double kGoalSpread = 1.1;

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  pv::bench::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double least = 0, most = 0;
  for (int count = 1000; count <= 1000000; count *= 10) {
    const auto* f = reporter.Find("BM_Delay/" + std::to_string(count));
    if (!f || !f->counters.contains("per_pass")) continue;
    const double perPass = f->counters.at("per_pass");
    least = least == 0 ? perPass : std::min(least, perPass);
    most = std::max(most, perPass);
  }
  if (least > 0) {
    std::printf("one pass: %.3f to %.3f ns from 1000 to a million passes\n", least * 1e9, most * 1e9);
    pv::bench::PrintGoal("  the dearest pass against the cheapest", most / least, kGoalSpread, "times");
  }
  benchmark::Shutdown();
  return 0;
}
