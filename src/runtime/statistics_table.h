// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a student's table (NAME.csv) back: its heading, then one record a row, newest
// first. Rows that are not records of ours (edited by hand, cut off, written by another
// program, a title too long to show or holding control characters) are left out and
// counted; reading never fails.

#include <string>
#include <string_view>
#include <vector>

#include "platform/local_time.h"
#include "runtime/table_dates.h"

namespace pv {

struct TableRecord {
  LocalDateTime date;
  std::string activity;
  long long seconds = 0;
  int left = 0, right = 0, inappropriateLeft = 0, inappropriateRight = 0;
  friend bool operator==(const TableRecord&, const TableRecord&) = default;
};

struct StatisticsTable {
  std::string student;               // the first cell of the heading
  std::vector<TableRecord> records;  // in the table's order: newest first
  int skippedRows = 0;
  int firstSkippedLine = 0;          // counted from 1, heading included
  std::string firstSkippedReason;    // why, as the end of a sentence: "it has 5 fields, not 7"
  DateOrderFinding dates;            // how the dates that could be day or month first were read
};

// The longest activity title a record may have; the program's own are under 60 characters.
inline constexpr std::size_t kLongestActivityTitle = 200;

// The fields of one row, each quoted as the writer quotes them (a doubled quote inside
// stands for one) or bare, as a spreadsheet may save them. False when a quoted field does
// not close: the line was cut off.
bool SplitTableFields(std::string_view line, std::vector<std::string>& fields);

StatisticsTable ReadStatisticsTable(const std::string& bytes);

}  // namespace pv
