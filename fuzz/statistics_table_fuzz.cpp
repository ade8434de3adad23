// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of a student's table over any bytes: every record it gives holds a real date,
// a duration and counts that are not negative, the rows it leaves out are told with the line
// of the first, the summaries of the records keep their shares and rates in range, and the
// records written back as the writer writes them read again as they are.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "frontend/model/progress_summary.h"
#include "runtime/statistics_records.h"
#include "runtime/statistics_table.h"
#include "runtime/statistics_text.h"

namespace {

bool Sound(const pv::TableRecord& r) {
  const pv::LocalDateTime& d = r.date;
  return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 && d.hour >= 0 && d.hour <= 23 &&
         d.minute >= 0 && d.minute <= 59 && r.seconds >= 0 && r.left >= 0 && r.right >= 0 &&
         r.inappropriateLeft >= 0 && r.inappropriateRight >= 0;
}

// What the writer can write again unchanged: a year its two digits give, a title without
// quotes (the writer does not double them).
bool Writable(const pv::TableRecord& r) {
  return r.date.year >= 1969 && r.date.year <= 2068 && r.activity.find('"') == std::string::npos;
}

std::string Count(int count) { return count == 0 ? std::string() : std::to_string(count); }

void CheckInRange(const pv::SessionPresses& p) {
  if (p.inappropriate < 0 || p.inappropriate > p.All() || p.step < 0 || p.select < 0) std::abort();
  if (const auto share = p.InappropriateShare(); share && (*share < 0 || *share > 1)) std::abort();
  for (const auto rate : {p.AppropriatePerMinute(), p.StepPerMinute(), p.SelectPerMinute()}) {
    if (rate && *rate < 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const pv::StatisticsTable table = pv::ReadStatisticsTable(std::string(reinterpret_cast<const char*>(data), size));
  if ((table.skippedRows > 0) != (table.firstSkippedLine > 4) || (table.skippedRows > 0) == table.firstSkippedReason.empty()) {
    std::abort();
  }
  std::vector<std::string> lines = pv::TableHeading("Ann");
  std::vector<pv::TableRecord> written;
  for (const pv::TableRecord& r : table.records) {
    if (!Sound(r)) std::abort();
    if (!Writable(r)) continue;
    lines.push_back(pv::TableRow({pv::DateText(r.date), r.activity, pv::DurationText(static_cast<double>(r.seconds)),
                                  Count(r.left), Count(r.right), Count(r.inappropriateLeft), Count(r.inappropriateRight)}));
    written.push_back(r);
  }
  const pv::StatisticsTable again = pv::ReadStatisticsTable(pv::JoinCrlfLines(lines));
  if (again.records != written || again.skippedRows != 0 || again.student != "Ann") std::abort();

  const pv::Progress progress = pv::SummariseProgress(table.records);
  int sessions = 0;
  for (const pv::ActivityProgress& a : progress.activities) {
    sessions += a.sessions;
    for (const pv::Session& s : a.points) CheckInRange(s.presses);
    CheckInRange(a.firstThree);
    CheckInRange(a.lastThree);
  }
  if (sessions != static_cast<int>(table.records.size()) || progress.sessions != sessions) std::abort();
  return 0;
}
