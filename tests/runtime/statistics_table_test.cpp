// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a student's table back: what the writer wrote comes back the same, the texts of
// dates, durations and counts are read as the writer writes them, and rows that are not
// records are left out and told.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "runtime/statistics_table.h"
#include "runtime/statistics_text.h"
#include "support/harness.h"

namespace pv {
namespace {

struct PlayedRun {
  LocalDateTime date;
  const char* title;
  double seconds;
  std::int16_t left, right, inappropriateLeft, inappropriateRight;
};

TEST(StatisticsTable, ReadsBackWhatTheWriterWroteNewestFirst) {
  const PlayedRun runs[] = {
      {{2007, 3, 7, 0, 5}, "Lesson 3: Soccer", 75.9, 12, 0, 3, 0},
      {{2007, 3, 7, 12, 30}, "Level 1: Ball Falling - Dog Barking", 0.4, 0, 1, 0, 1},
      {{2007, 3, 8, 23, 59}, "A title, with commas, in it", 3 * 3600 + 25 * 60 + 7, 0, 4, 0, 0},
      {{2012, 12, 31, 13, 0}, "Lesson 4: Pinball - Stage 1", 1234.0 * 3600 + 59, 32767, 2, 32767, 0},
      {{1999, 1, 1, 11, 0}, "Lesson 7: Basketball", 59, 7, 8, 0, 0},
  };
  test::Harness h;
  h.clock.SetStep(0);
  h.cx.CurrentStudent = "Ann O'Neil";
  std::vector<TableRecord> expected;
  for (const PlayedRun& run : runs) {
    h.clock.localTime = run.date;
    BeginActivityRecord(h.cx, run.title);
    h.clock.Advance(run.seconds);
    h.cx.run.LeftPresses = run.left;
    h.cx.run.RightPresses = run.right;
    h.cx.run.InappropriateLeftPresses = run.inappropriateLeft;
    h.cx.run.InappropriateRightPresses = run.inappropriateRight;
    WriteActivityStatistics(h.cx);
    expected.insert(expected.begin(), TableRecord{run.date, run.title, static_cast<long long>(run.seconds), run.left,
                                                  run.right, run.inappropriateLeft, run.inappropriateRight});
  }

  const StatisticsTable table = ReadStatisticsTable(h.Read("Ann O'Neil.csv"));
  EXPECT_EQ(table.student, "Ann O'Neil");
  EXPECT_EQ(table.records, expected);
  EXPECT_EQ(table.skippedRows, 0);
}

struct DateCase {
  const char* text;
  std::optional<LocalDateTime> date;  // read month first
};

std::optional<LocalDateTime> MonthFirst(const char* text) {
  const std::optional<DateFields> fields = ReadDateFields(text);
  return fields ? DateIn(*fields, DateOrder::MonthFirst) : std::nullopt;
}

TEST(StatisticsTable, ReadsTheDatesThatTheProgramAndSpreadsheetsWrite) {
  const DateCase cases[] = {
      {"3/7/07 02:15 PM", LocalDateTime{2007, 3, 7, 14, 15}},
      {"3/7/07 12:05 AM", LocalDateTime{2007, 3, 7, 0, 5}},
      {"3/7/07 12:30 PM", LocalDateTime{2007, 3, 7, 12, 30}},
      {"3/7/07 11:59 AM", LocalDateTime{2007, 3, 7, 11, 59}},
      {"3/7/07 01:00 PM", LocalDateTime{2007, 3, 7, 13, 0}},
      {"12/31/99 11:59 PM", LocalDateTime{1999, 12, 31, 23, 59}},
      {"1/1/00 12:00 AM", LocalDateTime{2000, 1, 1, 0, 0}},
      {"2/29/08 09:00 AM", LocalDateTime{2008, 2, 29, 9, 0}},
      // As a spreadsheet may save it again, or regional settings may write it.
      {" 3/7/2007 2:15 pm ", LocalDateTime{2007, 3, 7, 14, 15}},
      {"03/07/07 14:15", LocalDateTime{2007, 3, 7, 14, 15}},
      {"03/07/2007 02:15:00 PM", LocalDateTime{2007, 3, 7, 14, 15}},
      {"3/7/07 02:15:41 PM", LocalDateTime{2007, 3, 7, 14, 15}},
      {"3.7.07 02.15 PM", LocalDateTime{2007, 3, 7, 14, 15}},
      {"3-7-07 02:15 PM", LocalDateTime{2007, 3, 7, 14, 15}},
      {"3/7/07", LocalDateTime{2007, 3, 7, 0, 0}},
      {"2026/03/07 12:30:00", LocalDateTime{2026, 3, 7, 12, 30}},
      {"2026/03/08", LocalDateTime{2026, 3, 8, 0, 0}},
      {"2026-03-08", LocalDateTime{2026, 3, 8, 0, 0}},
      {"2026-03-08 07:05", LocalDateTime{2026, 3, 8, 7, 5}},
      {"2026-03-08T19:05:59", LocalDateTime{2026, 3, 8, 19, 5}},
      {"2026/3/8 7:05 PM", LocalDateTime{2026, 3, 8, 19, 5}},
      {"2024-02-29", LocalDateTime{2024, 2, 29, 0, 0}},
      // Not dates.
      {"", std::nullopt},
      {"02:15 PM", std::nullopt},
      {"3/7/07 00:30 AM", std::nullopt},
      {"3/7/07 13:15 PM", std::nullopt},
      {"3/7/07 24:00", std::nullopt},
      {"3/7/07 02:60 PM", std::nullopt},
      {"3/7/07 02:15 XM", std::nullopt},
      {"13/13/07 02:15 PM", std::nullopt},
      {"32/7/07 02:15 PM", std::nullopt},
      {"2/29/07 02:15 PM", std::nullopt},
      {"4/31/07 02:15 PM", std::nullopt},
      {"0/7/07 02:15 PM", std::nullopt},
      {"3/7-07 02:15 PM", std::nullopt},
      {"3/7/107 02:15 PM", std::nullopt},
      {"3/7/07 2:5 PM", std::nullopt},
      {"3/7/0702:15 PM", std::nullopt},
      {"3/7/07T02:15", std::nullopt},
      {"2026/13/08", std::nullopt},
      {"2026/02/30", std::nullopt},
      {"2026/03-08", std::nullopt},
      {"0999/03/08", std::nullopt},
      {"2026/03/08 ", LocalDateTime{2026, 3, 8, 0, 0}},
      {"2026/03/08 x", std::nullopt},
  };
  for (const DateCase& c : cases) EXPECT_EQ(MonthFirst(c.text), c.date) << '"' << c.text << '"';
}

TEST(StatisticsTable, ReadsEveryDateTheWriterWritesBackAsItsOwn) {
  for (int hour = 0; hour < 24; ++hour) {
    for (const int minute : {0, 5, 30, 59}) {
      const LocalDateTime t{2024, 2, 29, hour, minute};
      const std::optional<DateFields> fields = ReadDateFields(DateText(t));
      ASSERT_TRUE(fields) << DateText(t);
      EXPECT_TRUE(fields->programsOwn) << DateText(t);
      EXPECT_EQ(DateIn(*fields, DateOrder::DayFirst), t) << "the program's own dates are month first";
    }
  }
  for (const char* other : {"03/07/07 02:15 PM", "3/7/2007 02:15 PM", "3/7/07 2:15 PM", "3/7/07 14:15", "3-7-07 02:15 PM", "2007/03/07"}) {
    EXPECT_FALSE(ReadDateFields(other)->programsOwn) << other;
  }
}

// The order of a whole table's dates, newest first, and what it makes of its first date.
struct OrderCase {
  std::vector<const char*> dates;
  DateOrder order;
  bool undecided, mixed;
  LocalDateTime first;
};

TEST(StatisticsTable, DecidesWhetherATablesDatesComeDayOrMonthFirst) {
  const OrderCase cases[] = {
      // A first number above 12 proves day first, for every date of the table.
      {{"14/03/26 12:00", "08/03/26 12:30"}, DateOrder::DayFirst, false, false, {2026, 3, 14, 12, 0}},
      {{"08/03/26 12:30", "20/02/26 09:00"}, DateOrder::DayFirst, false, false, {2026, 3, 8, 12, 30}},
      // A second number above 12 proves month first.
      {{"03/14/26 12:00 PM", "03/08/26 12:30 PM"}, DateOrder::MonthFirst, false, false, {2026, 3, 14, 12, 0}},
      {{"03/08/26 12:30 PM", "02/20/26 09:00 AM"}, DateOrder::MonthFirst, false, false, {2026, 3, 8, 12, 30}},
      // Both proven: each of those keeps its own; the others are read month first.
      {{"08/03/26 12:30", "14/03/26 12:00", "03/14/26 12:00 PM"}, DateOrder::MonthFirst, false, true, {2026, 8, 3, 12, 30}},
      // No proof: the order that keeps the table newest first.
      {{"02/03/26", "01/03/26", "12/02/26"}, DateOrder::DayFirst, false, false, {2026, 3, 2, 0, 0}},
      {{"03/02/26", "03/01/26", "02/12/26"}, DateOrder::MonthFirst, false, false, {2026, 3, 2, 0, 0}},
      // Neither order tells: month first, and the table says it could not tell.
      {{"09/03/26 09:05", "08/03/26 12:30", "07/03/26 00:00"}, DateOrder::MonthFirst, true, false, {2026, 9, 3, 9, 5}},
      {{"08/03/26"}, DateOrder::MonthFirst, true, false, {2026, 8, 3, 0, 0}},
      // Dates that cannot be wrong either way leave no doubt.
      {{"03/03/26", "2026/03/02", "3/1/26 09:00 AM"}, DateOrder::MonthFirst, false, false, {2026, 3, 3, 0, 0}},
      // The program's own dates are month first and prove nothing about the others.
      {{"3/9/26 10:00 AM", "3/8/26 10:00 AM"}, DateOrder::MonthFirst, false, false, {2026, 3, 9, 10, 0}},
      {{"3/9/26 10:00 AM", "13/02/26 10:00"}, DateOrder::DayFirst, false, false, {2026, 3, 9, 10, 0}},
      {{"3/14/26 10:00 AM", "03/12/26 23:59", "03/11/26 14:15"}, DateOrder::MonthFirst, false, false, {2026, 3, 14, 10, 0}},
  };
  for (const OrderCase& c : cases) {
    std::vector<DateFields> dates;
    for (const char* text : c.dates) {
      const std::optional<DateFields> fields = ReadDateFields(text);
      ASSERT_TRUE(fields) << text;
      dates.push_back(*fields);
    }
    const DateOrderFinding finding = DecideDateOrder(dates);
    const std::string which = c.dates.front() + std::string(" ...");
    EXPECT_EQ(finding.order, c.order) << which;
    EXPECT_EQ(finding.undecided, c.undecided) << which;
    EXPECT_EQ(finding.mixed, c.mixed) << which;
    EXPECT_EQ(DateIn(dates.front(), finding.order), c.first) << which;
  }
}

struct DurationCase {
  const char* text;
  std::optional<long long> seconds;
};

TEST(StatisticsTable, ReadsDurationsUpToHoursWithTheirThousandsSeparated) {
  const DurationCase cases[] = {
      {"0 Hours, 0 Minutes, 0 Seconds ", 0},
      {"0 Hours, 1 Minutes, 15 Seconds ", 75},
      {"2 Hours, 3 Minutes, 4 Seconds ", 2 * 3600 + 3 * 60 + 4},
      {"1,234 Hours, 0 Minutes, 59 Seconds ", 1234 * 3600 + 59},
      {"1,000,000 Hours, 0 Minutes, 0 Seconds ", 3'600'000'000LL},
      {"0 Hours, 1 Minutes, 15 Seconds", 75},
      {"  0 Hours, 1 Minutes, 15 Seconds   ", 75},
      {"", std::nullopt},
      {"75", std::nullopt},
      {"0 Hours, 1 Minutes", std::nullopt},
      {"0 hours, 1 minutes, 15 seconds ", std::nullopt},
      {"x Hours, 1 Minutes, 15 Seconds ", std::nullopt},
      {"12,34 Hours, 0 Minutes, 0 Seconds ", std::nullopt},
      {",123 Hours, 0 Minutes, 0 Seconds ", std::nullopt},
      {"0 Hours, 1 Minutes, 15 Seconds and more", std::nullopt},
      {"-1 Hours, 0 Minutes, 0 Seconds ", std::nullopt},
      // Parts that the writer never writes, and that would not be written back as they read.
      {"0 Hours, 2 Minutes, 11111111111110 Seconds", std::nullopt},
      {"0 Hours, 60 Minutes, 0 Seconds ", std::nullopt},
      {"0 Hours, 0 Minutes, 60 Seconds ", std::nullopt},
      {"1,000,000,001 Hours, 0 Minutes, 0 Seconds ", std::nullopt},
      {"1,000,000,000 Hours, 59 Minutes, 59 Seconds ", 3'600'000'003'599LL},
  };
  for (const DurationCase& c : cases) EXPECT_EQ(ParseDurationText(c.text), c.seconds) << '"' << c.text << '"';
  for (const long long seconds : {0LL, 59LL, 60LL, 3599LL, 3600LL, 86399LL, 999LL * 3600 + 61, 1000LL * 3600 + 1}) {
    EXPECT_EQ(ParseDurationText(DurationText(static_cast<double>(seconds))), seconds) << seconds;
  }
}

TEST(StatisticsTable, ReadsAnEmptyCountAsNoPresses) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"", 0}, {"  ", 0}, {"0", 0}, {"12", 12}, {" 3 ", 3}, {"32767", 32767},
      {"-1", std::nullopt}, {"1.5", std::nullopt}, {"1 2", std::nullopt}, {"x", std::nullopt},
      {"12345678901", std::nullopt},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(ParseCountText(text), count) << '"' << text << '"';
}

TEST(StatisticsTable, SplitsQuotedAndBareFields) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"\"a\",\"b, c\",\"\"", {"a", "b, c", ""}},
      {"a,,b,", {"a", "", "b", ""}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
      {"\"a \"lone\" quote\",x", {"a \"lone\" quote", "x"}},
      {"", {""}},
  };
  for (const auto& [line, expected] : cases) {
    std::vector<std::string> fields;
    EXPECT_TRUE(SplitTableFields(line, fields)) << line;
    EXPECT_EQ(fields, expected) << line;
  }
  std::vector<std::string> fields;
  EXPECT_FALSE(SplitTableFields("\"3/7/07 02:15 PM\",\"Lesson 3: Soc", fields));
}

const char kHeading[] =
    "Ann, , , , , , ,\r\n"
    " , , , , , , ,\r\n"
    "\"Activity Time\",\"Activity Name\",\"Activity Duration\",\"Left (Step) Presses\","
    "\"Right (Select) Presses\",\"Inappropriate Left (Step) Presses\",\"Inappropriate Right (Select) Presses\",\r\n"
    " , , , , , , ,\r\n";

TEST(StatisticsTable, LeavesOutRowsThatAreNoRecordsAndTellsTheFirst) {
  const std::string table = std::string(kHeading) +
                            "\"3/9/07 10:00 AM\",\"Lesson 3: Soccer\",\"0 Hours, 2 Minutes, 0 Seconds \",\"9\",\"8\",\"\",\"1\"\r\n"  // 5
                            "\r\n"                                                                                              // 6: nothing
                            "\"3/8/07 10:00 AM\",\"Lesson 3: Soccer\",\"0 Hours, 2 Minutes, 0 Seconds \",\"9\"\r\n"             // 7: too few
                            "\"3/8/07 09:00 AM\",\"Lesson 3: Soccer\",\"0 Hours, 2 Minutes, 0 Seconds \",\"nine\",\"\",\"\",\"\"\r\n"  // 8
                            "\"3/8/07 25:00 AM\",\"Lesson 3: Soccer\",\"0 Hours, 2 Minutes, 0 Seconds \",\"9\",\"\",\"\",\"\"\r\n"  // 9
                            " , , , , , , ,\r\n"                                                                               // 10: nothing
                            "3/7/07 10:00 AM,Lesson 3: Soccer,\"0 Hours, 1 Minutes, 0 Seconds\",4,0,0,0,\r\n"                  // 11: resaved
                            "\"3/6/07 10:00 AM\",\"Lesson 3: Soccer\",\"0 Hours, 2 Minutes, 0 Seconds \",\"9\",\"\",\"\",\"\",\"x\"\r\n"  // 12
                            "\"3/6/07 09:00 AM\",\"Lesson 3: Soc";                                                             // 13: cut off
  const StatisticsTable read = ReadStatisticsTable(table);
  const std::vector<TableRecord> expected = {
      {{2007, 3, 9, 10, 0}, "Lesson 3: Soccer", 120, 9, 8, 0, 1},
      {{2007, 3, 7, 10, 0}, "Lesson 3: Soccer", 60, 4, 0, 0, 0},
  };
  EXPECT_EQ(read.records, expected);
  EXPECT_EQ(read.skippedRows, 5);
  EXPECT_EQ(read.firstSkippedLine, 7);
  EXPECT_EQ(read.firstSkippedReason, "it has 4 fields, not 7");

  const std::pair<std::string, std::string> firstBad[] = {
      {"\"3/8/07 09:00 AM\",\"x\",\"0 Hours, 2 Minutes, 0 Seconds \",\"nine\",\"\",\"\",\"\"", "its count \"nine\" is not a number of presses"},
      {"\"3/8/07 25:00 AM\",\"x\",\"0 Hours, 2 Minutes, 0 Seconds \",\"9\",\"\",\"\",\"\"", "its date \"3/8/07 25:00 AM\" cannot be read"},
      {"\"3/8/07 09:00 AM\",\"x\",\"2 Minutes\",\"9\",\"\",\"\",\"\"", "its duration \"2 Minutes\" cannot be read"},
      {"\"3/6/07 09:00 AM\",\"Lesson 3: Soc", "it is cut off inside a quoted field"},
  };
  for (const auto& [row, reason] : firstBad) {
    const StatisticsTable one = ReadStatisticsTable(std::string(kHeading) + row);
    EXPECT_TRUE(one.records.empty()) << row;
    EXPECT_EQ(one.skippedRows, 1) << row;
    EXPECT_EQ(one.firstSkippedLine, 5) << row;
    EXPECT_EQ(one.firstSkippedReason, reason) << row;
  }
}

TEST(StatisticsTable, AnEmptyOrHeadingOnlyTableHoldsNoRecords) {
  for (const std::string& bytes : {std::string(), std::string("Ann, , , , , , ,\r\n"), std::string(kHeading)}) {
    const StatisticsTable table = ReadStatisticsTable(bytes);
    EXPECT_TRUE(table.records.empty());
    EXPECT_EQ(table.skippedRows, 0);
  }
}

TEST(StatisticsTable, ARowWhoseTitleCannotBeShownIsLeftOutAndTold) {
  const std::string row = "\"3/8/07 09:00 AM\",\"TITLE\",\"0 Hours, 2 Minutes, 0 Seconds \",\"9\",\"\",\"\",\"\"";
  const auto withTitle = [&](const std::string& title) {
    std::string line = row;
    line.replace(line.find("TITLE"), 5, title);
    return ReadStatisticsTable(std::string(kHeading) + line);
  };
  const std::pair<std::string, std::string> refused[] = {
      {std::string(201, 'x'), "its activity name is longer than 200 characters"},
      {std::string(200'000, 'x'), "its activity name is longer than 200 characters"},
      {"Lesson 3:\tSoccer", "its activity name holds control characters"},
      {std::string("Soccer\x1b[2J"), "its activity name holds control characters"},
      {std::string("Soc\x7f") + "cer", "its activity name holds control characters"},
  };
  for (const auto& [title, reason] : refused) {
    const StatisticsTable table = withTitle(title);
    EXPECT_TRUE(table.records.empty()) << reason;
    EXPECT_EQ(table.skippedRows, 1);
    EXPECT_EQ(table.firstSkippedReason, reason);
  }
  const StatisticsTable longest = withTitle(std::string(200, 'x'));
  ASSERT_EQ(longest.records.size(), 1u);
  EXPECT_EQ(longest.records[0].activity, std::string(200, 'x'));
  EXPECT_EQ(ReadStatisticsTable(std::string(kHeading) + "\"just one\"").firstSkippedReason, "it has 1 field, not 7");
}

TEST(StatisticsTable, ARowWhoseDayIsNotInItsMonthUnderTheTablesOrderIsLeftOut) {
  const std::string rows = std::string(kHeading) +
                           "\"14/03/26 12:00\",\"Lesson 3: Soccer\",\"0 Hours, 2 Minutes, 0 Seconds \",\"9\",\"\",\"\",\"\"\r\n"
                           "\"02/30/26 12:00\",\"Lesson 3: Soccer\",\"0 Hours, 2 Minutes, 0 Seconds \",\"9\",\"\",\"\",\"\"\r\n";
  const StatisticsTable table = ReadStatisticsTable(rows);
  ASSERT_EQ(table.records.size(), 1u);
  EXPECT_EQ(table.records[0].date, (LocalDateTime{2026, 3, 14, 12, 0}));
  EXPECT_EQ(table.firstSkippedLine, 6);
  EXPECT_EQ(table.firstSkippedReason, "its date \"02/30/26 12:00\" cannot be read");
}

std::string FixtureText(const std::string& name) {
  const char* source = std::getenv("PARVENDAL_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(source ? source : ".") / "tests/fixtures/spreadsheets" / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The true records of a fixture, one a line: "2026-03-14 12:00|title|seconds|left|right|bad left|bad right".
std::vector<TableRecord> TrueRecords(const std::string& name) {
  std::vector<TableRecord> records;
  std::istringstream lines(FixtureText(name));
  for (std::string line; std::getline(lines, line);) {
    TableRecord r;
    char title[256] = {};
    if (std::sscanf(line.c_str(), "%d-%d-%d %d:%d|%255[^|]|%lld|%d|%d|%d|%d", &r.date.year, &r.date.month, &r.date.day,
                    &r.date.hour, &r.date.minute, title, &r.seconds, &r.left, &r.right, &r.inappropriateLeft,
                    &r.inappropriateRight) != 11) {
      ADD_FAILURE() << name << ": " << line;
      continue;
    }
    r.activity = title;
    records.push_back(r);
  }
  return records;
}

TEST(StatisticsTable, ReadsTablesThatSpreadsheetsSavedBackToTheirTrueDates) {
  const struct {
    const char* file;
    const char* records;
    bool undecided;
  } fixtures[] = {
      {"program.csv", "records.txt", false},
      {"libreoffice_en_us.csv", "records.txt", false},
      {"libreoffice_en_gb.csv", "records.txt", false},
      {"libreoffice_en_gb_as_opened.csv", "records.txt", false},
      {"gnumeric.csv", "records.txt", false},
      {"python_csv.csv", "records.txt", false},
      // 2 to 9 March written day first could as well be 3 February to 3 September.
      {"libreoffice_en_gb_one_week.csv", "records_one_week.txt", true},
  };
  for (const auto& f : fixtures) {
    const StatisticsTable table = ReadStatisticsTable(FixtureText(f.file));
    EXPECT_EQ(table.student, "Ann") << f.file;
    EXPECT_EQ(table.skippedRows, 0) << f.file << ": " << table.firstSkippedReason;
    EXPECT_EQ(table.dates.undecided, f.undecided) << f.file;
    EXPECT_FALSE(table.dates.mixed) << f.file;
    if (f.undecided) {
      // Read month first, as told: the true dates with day and month swapped.
      std::vector<TableRecord> swapped = TrueRecords(f.records);
      for (TableRecord& r : swapped) std::swap(r.date.day, r.date.month);
      EXPECT_EQ(table.records, swapped) << f.file;
    } else {
      EXPECT_EQ(table.records, TrueRecords(f.records)) << f.file;
    }
  }
}

}  // namespace
}  // namespace pv
