// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/statistics_damage.h"

#include <algorithm>
#include <vector>

#include "base/text_lines.h"
#include "base/translation.h"
#include "runtime/statistics_records.h"
#include "runtime/statistics_table.h"

namespace pv {

namespace {

std::optional<std::size_t> FirstLineWithNul(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find('\0') != std::string::npos) return i + 1;
  }
  return std::nullopt;
}

std::optional<std::size_t> Earlier(std::optional<std::size_t> a, std::optional<std::size_t> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

}  // namespace

std::optional<std::size_t> FirstDamagedReportLine(const std::string& bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  std::optional<std::size_t> damaged;
  for (std::size_t at = 0; at < lines.size() && !damaged; at += kReportLinesPerRecord) {
    const std::size_t end = std::min(lines.size(), at + kReportLinesPerRecord);
    const std::vector<std::string> record(lines.begin() + static_cast<std::ptrdiff_t>(at),
                                          lines.begin() + static_cast<std::ptrdiff_t>(end));
    if (end - at < kReportLinesPerRecord) {
      damaged = lines.size();  // the file ends inside this record
      break;
    }
    if (ParseReport(record)) continue;
    // The record's first line that differs from what a record holds there.
    const std::vector<std::string> shape = ReportLines({});
    for (std::size_t i = 0; i < kReportLinesPerRecord; ++i) {
      const bool fits = i == 0 ? record[i] == shape[i] : record[i].compare(0, shape[i].size(), shape[i]) == 0;
      if (!fits) {
        damaged = at + i + 1;
        break;
      }
    }
  }
  return Earlier(damaged, FirstLineWithNul(lines));
}

std::optional<std::size_t> FirstDamagedTableLine(const std::string& bytes) {
  const StatisticsTable table = ReadStatisticsTable(bytes);
  std::optional<std::size_t> damaged;
  if (table.skippedRows > 0) damaged = static_cast<std::size_t>(table.firstSkippedLine);
  return Earlier(damaged, FirstLineWithNul(SplitLines(bytes)));
}

std::string DamagedLineText(const std::string& path, std::size_t line) {
  return Fill(Translate("Statistics", "Line %1 of %2 is damaged and left as it is."), {std::to_string(line), path});
}

}  // namespace pv
