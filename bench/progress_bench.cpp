// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a student's table of 10,000 and 100,000 records and summarising it, as the progress
// window does when it opens; it should take well under a second. progress_window_bench
// measures the window itself.

#include <benchmark/benchmark.h>

#include <string>

#include "frontend/model/progress_summary.h"
#include "goal_report.h"
#include "progress_tables.h"
#include "runtime/statistics_table.h"

namespace {

void BM_ReadAndSummariseTable(benchmark::State& state) {
  const std::string table = pv::bench::TableOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const pv::StatisticsTable read = pv::ReadStatisticsTable(table);
    const pv::Progress progress = pv::SummariseProgress(read.records);
    benchmark::DoNotOptimize(progress.sessions);
    if (read.skippedRows != 0 || progress.sessions != state.range(0)) state.SkipWithError("the table did not read back");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
}
BENCHMARK(BM_ReadAndSummariseTable)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Well under a second for more records than a student makes in a school life; the window
// has its own goal for the same table (progress_window_bench).
constexpr double kGoalSeconds = 0.25;

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  pv::bench::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (const auto* f = reporter.Find("BM_ReadAndSummariseTable/100000")) {
    pv::bench::PrintGoal("reading and summarising 100,000 records", f->realSeconds, kGoalSeconds, "s");
  }
  benchmark::Shutdown();
  return 0;
}
