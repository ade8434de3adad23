// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One record of a student's statistics as the report's eight lines and as the table's row,
// and the way back from the report to the table.

#include <optional>
#include <string>
#include <vector>

namespace pv {

struct StatisticsRecord {
  std::string date;
  std::string activity;
  std::string duration;
  std::string left, right, inappropriateLeft, inappropriateRight;
};

inline constexpr std::size_t kReportLinesPerRecord = 8;
inline constexpr std::size_t kTableHeadingLines = 4;
// The most of a report or a table that is read: ten times what a school would gather in
// decades. A larger file is no student's record, and is left alone.
inline constexpr std::size_t kLargestStatisticsFile = 64 * 1024 * 1024;

std::vector<std::string> ReportLines(const StatisticsRecord& record);

// The table's four heading lines, the first carrying the student's name.
std::vector<std::string> TableHeading(const std::string& student);

// Seven quoted fields separated by commas, no comma at the end.
std::string TableRow(const StatisticsRecord& record);

// The records of a report as this program writes it, newest first. No value when any line
// is not what a record of ours holds there (a report edited by hand).
std::optional<std::vector<StatisticsRecord>> ParseReport(const std::vector<std::string>& lines);

// The rows of the report's newest records that the table lacks. A write that stopped between
// putting the new report in place and putting the new table in place leaves a table whose
// rows are those of the report's older records; any other difference (a table or a report
// edited by hand) is left alone and gives no rows.
std::vector<std::string> RowsMissingFromTable(const std::vector<std::string>& reportLines,
                                              const std::vector<std::string>& tableRows);

}  // namespace pv
