// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a student's table of 10,000 records and summarising it, as the progress window
// does when it opens; it should take well under a second.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "frontend/model/progress_summary.h"
#include "platform/text_lines.h"
#include "runtime/statistics_records.h"
#include "runtime/statistics_table.h"
#include "runtime/statistics_text.h"

namespace {

// A table as the writer writes it: ten activities played in turn, two a day, newest first.
std::string TableOf(int records) {
  static const char* const kTitles[] = {
      "Lesson 3: Soccer", "Lesson 3: Bowling", "Lesson 4: Pinball - Stage 1", "Lesson 4: Pinball - Stage 2",
      "Lesson 5: Arcade", "Lesson 5: Making a Face", "Lesson 6: Setting the Table", "Level 6: Pizza",
      "Lesson 7: Ring Toss", "Lesson 7: Basketball"};
  std::vector<std::string> lines = pv::TableHeading("Ann");
  for (int i = records - 1; i >= 0; --i) {
    const int day = i / 2;
    const pv::LocalDateTime date{2000 + day / 336, 1 + day / 28 % 12, 1 + day % 28, 9 + 5 * (i % 2), i % 60};
    lines.push_back(pv::TableRow({pv::DateText(date), kTitles[i % 10], pv::DurationText(60.0 + i % 900),
                                  pv::CountText(static_cast<std::int16_t>(5 + i % 40)),
                                  pv::CountText(static_cast<std::int16_t>(i % 30)),
                                  pv::CountText(static_cast<std::int16_t>(i % 7)), pv::CountText(0)}));
  }
  return pv::JoinCrlfLines(lines);
}

void BM_ReadAndSummariseTable(benchmark::State& state) {
  const std::string table = TableOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const pv::StatisticsTable read = pv::ReadStatisticsTable(table);
    const pv::Progress progress = pv::SummariseProgress(read.records);
    benchmark::DoNotOptimize(progress.sessions);
    if (read.skippedRows != 0 || progress.sessions != state.range(0)) state.SkipWithError("the table did not read back");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
}
BENCHMARK(BM_ReadAndSummariseTable)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
