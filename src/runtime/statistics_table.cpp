// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/statistics_table.h"

#include <algorithm>
#include <optional>

#include "base/text_lines.h"
#include "runtime/statistics_records.h"
#include "runtime/statistics_text.h"

namespace pv {

namespace {

constexpr std::size_t kFields = 7;

bool Blank(const std::string& field) {
  return std::all_of(field.begin(), field.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string Fields(std::size_t n) { return std::to_string(n) + (n == 1 ? " field" : " fields"); }

std::string TitleProblem(const std::string& title) {
  if (title.size() > kLongestActivityTitle) {
    return "its activity name is longer than " + std::to_string(kLongestActivityTitle) + " characters";
  }
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
  if (std::any_of(title.begin(), title.end(), control)) return "its activity name holds control characters";
  return {};
}

std::string DateProblem(const std::string& field) { return "its date \"" + field.substr(0, 40) + "\" cannot be read"; }

// A row read but for its date, which waits for the order of the table's dates; or why the
// row is none.
struct RowReading {
  std::optional<TableRecord> record;
  DateFields date;
  std::string dateText;
  std::string problem;  // empty for a row that holds nothing at all
};

RowReading ReadRow(const std::string& line) {
  std::vector<std::string> fields;
  if (!SplitTableFields(line, fields)) return {std::nullopt, {}, {}, "it is cut off inside a quoted field"};
  if (std::all_of(fields.begin(), fields.end(), Blank)) return {};
  // A spreadsheet that saved the table gives every row the heading's eight cells.
  while (fields.size() > kFields && Blank(fields.back())) fields.pop_back();
  if (fields.size() != kFields) return {std::nullopt, {}, {}, "it has " + Fields(fields.size()) + ", not " + std::to_string(kFields)};
  RowReading row;
  TableRecord record;
  const std::optional<DateFields> date = ReadDateFields(fields[0]);
  if (!date) return {std::nullopt, {}, {}, DateProblem(fields[0])};
  row.date = *date;
  row.dateText = std::move(fields[0]);
  if (std::string problem = TitleProblem(fields[1]); !problem.empty()) return {std::nullopt, {}, {}, std::move(problem)};
  record.activity = std::move(fields[1]);
  const std::optional<long long> seconds = ParseDurationText(fields[2]);
  if (!seconds) return {std::nullopt, {}, {}, "its duration \"" + fields[2].substr(0, 40) + "\" cannot be read"};
  record.seconds = *seconds;
  int* const counts[] = {&record.left, &record.right, &record.inappropriateLeft, &record.inappropriateRight};
  for (std::size_t i = 0; i < std::size(counts); ++i) {
    const std::optional<int> count = ParseCountText(fields[3 + i]);
    if (!count) return {std::nullopt, {}, {}, "its count \"" + fields[3 + i].substr(0, 20) + "\" is not a number of presses"};
    *counts[i] = *count;
  }
  row.record = std::move(record);
  return row;
}

}  // namespace

bool SplitTableFields(std::string_view line, std::vector<std::string>& fields) {
  fields.clear();
  std::size_t at = 0;
  while (true) {
    std::string field;
    if (at < line.size() && line[at] == '"') {
      bool closed = false;
      for (++at; at < line.size(); ++at) {
        if (line[at] != '"') {
          field.push_back(line[at]);
        } else if (at + 1 == line.size() || line[at + 1] == ',') {
          closed = true;
          ++at;
          break;
        } else if (line[at + 1] == '"') {
          field.push_back('"');
          ++at;
        } else {
          field.push_back('"');  // a lone quote inside, as the writer leaves it
        }
      }
      if (!closed) return false;
    } else {
      const std::size_t comma = std::min(line.find(',', at), line.size());
      field.assign(line.substr(at, comma - at));
      at = comma;
    }
    fields.push_back(std::move(field));
    if (at >= line.size()) return true;
    ++at;  // the comma
  }
}

StatisticsTable ReadStatisticsTable(const std::string& bytes) {
  StatisticsTable table;
  const std::vector<std::string> lines = SplitLines(bytes);
  if (!lines.empty()) {
    std::vector<std::string> heading;
    SplitTableFields(lines[0], heading);
    if (!heading.empty()) table.student = heading[0];
  }
  const auto skip = [&table](std::size_t index, std::string reason) {
    if (table.skippedRows++ == 0) {
      table.firstSkippedLine = static_cast<int>(index + 1);
      table.firstSkippedReason = std::move(reason);
    }
  };
  // The dates wait until every row is read, for the order of the whole table.
  std::vector<std::pair<std::size_t, RowReading>> rows;
  std::vector<DateFields> dates;
  for (std::size_t i = kTableHeadingLines; i < lines.size(); ++i) {
    RowReading row = ReadRow(lines[i]);
    if (row.record) {
      dates.push_back(row.date);
      rows.emplace_back(i, std::move(row));
    } else if (!row.problem.empty()) {
      rows.emplace_back(i, std::move(row));
    }
  }
  table.dates = DecideDateOrder(dates);
  table.records.reserve(dates.size());
  for (auto& [index, row] : rows) {
    if (!row.record) {
      skip(index, std::move(row.problem));
    } else if (const std::optional<LocalDateTime> date = DateIn(row.date, table.dates.order)) {
      row.record->date = *date;
      table.records.push_back(std::move(*row.record));
    } else {
      skip(index, DateProblem(row.dateText));
    }
  }
  return table;
}

}  // namespace pv
