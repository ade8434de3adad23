// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/statistics_records.h"

#include <algorithm>

#include "base/quoting.h"

namespace pv {

namespace {

const std::string kRecordStart(49, '=');

// The report's lines of a record after its line of equals signs: a fixed beginning, then
// the record's field.
struct ReportField {
  const char* prefix;
  std::string StatisticsRecord::* field;
};

const ReportField kReportFields[] = {
    {"", &StatisticsRecord::date},
    {"Activity: ", &StatisticsRecord::activity},
    {"Session Time = ", &StatisticsRecord::duration},
    {"Number of Left (Step) Presses: ", &StatisticsRecord::left},
    {"Number of Right (Select) Presses: ", &StatisticsRecord::right},
    {"Number of Inappropriate Left (Step) Presses: ", &StatisticsRecord::inappropriateLeft},
    {"Number of Inappropriate Right (Select) Presses: ", &StatisticsRecord::inappropriateRight},
};

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

}  // namespace

std::vector<std::string> ReportLines(const StatisticsRecord& record) {
  std::vector<std::string> lines = {kRecordStart};
  for (const ReportField& f : kReportFields) lines.push_back(f.prefix + record.*f.field);
  return lines;
}

std::vector<std::string> TableHeading(const std::string& student) {
  std::string headings;
  for (const char* heading : {"Activity Time", "Activity Name", "Activity Duration", "Left (Step) Presses",
                              "Right (Select) Presses", "Inappropriate Left (Step) Presses",
                              "Inappropriate Right (Select) Presses"}) {
    headings += outerQuote(heading) + ",";
  }
  const std::string emptyRow = Repeat(" ,", 7);
  return {student + "," + Repeat(" ,", 6), emptyRow, headings, emptyRow};
}

std::string TableRow(const StatisticsRecord& record) {
  std::string row;
  for (const ReportField& f : kReportFields) {
    if (!row.empty()) row += ",";
    row += outerQuote(record.*f.field);
  }
  return row;
}

std::optional<std::vector<StatisticsRecord>> ParseReport(const std::vector<std::string>& lines) {
  if (lines.size() % kReportLinesPerRecord != 0) return std::nullopt;
  std::vector<StatisticsRecord> records;
  for (std::size_t at = 0; at < lines.size(); at += kReportLinesPerRecord) {
    if (lines[at] != kRecordStart) return std::nullopt;
    StatisticsRecord record;
    for (std::size_t i = 0; i < std::size(kReportFields); ++i) {
      const std::string& line = lines[at + 1 + i];
      const std::string prefix = kReportFields[i].prefix;
      if (line.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
      record.*kReportFields[i].field = line.substr(prefix.size());
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<std::string> RowsMissingFromTable(const std::vector<std::string>& reportLines,
                                              const std::vector<std::string>& tableRows) {
  const std::size_t reported = reportLines.size() / kReportLinesPerRecord;
  if (reported <= tableRows.size()) return {};
  const std::optional<std::vector<StatisticsRecord>> records = ParseReport(reportLines);
  if (!records) return {};
  std::vector<std::string> rows;
  for (const StatisticsRecord& record : *records) rows.push_back(TableRow(record));
  const std::size_t missing = rows.size() - tableRows.size();
  if (!std::equal(tableRows.begin(), tableRows.end(), rows.begin() + static_cast<std::ptrdiff_t>(missing))) return {};
  rows.resize(missing);
  return rows;
}

}  // namespace pv
