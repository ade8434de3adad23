// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a student's table back: what the writer wrote comes back the same, the texts of
// dates, durations and counts are read as the writer writes them, and rows that are not
// records are left out and told.

#include <gtest/gtest.h>

#include <optional>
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
    StatisticsEnvironment environment;
    environment.localTime = [&] { return run.date; };
    BeginActivityRecord(h.cx, run.title);
    h.clock.Advance(run.seconds);
    h.cx.run.LeftPresses = run.left;
    h.cx.run.RightPresses = run.right;
    h.cx.run.InappropriateLeftPresses = run.inappropriateLeft;
    h.cx.run.InappropriateRightPresses = run.inappropriateRight;
    WriteActivityStatistics(h.cx, environment);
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
  std::optional<LocalDateTime> date;
};

TEST(StatisticsTable, ReadsTheDateOfARecordOnTheTwelveHourClock) {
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
      {"3/7/07 02:15:41 PM", LocalDateTime{2007, 3, 7, 14, 15}},
      {"3.7.07 02.15 PM", LocalDateTime{2007, 3, 7, 14, 15}},
      {"3-7-07 02:15 PM", LocalDateTime{2007, 3, 7, 14, 15}},
      // Not dates.
      {"", std::nullopt},
      {"3/7/07", std::nullopt},
      {"02:15 PM", std::nullopt},
      {"3/7/07 00:30 AM", std::nullopt},
      {"3/7/07 13:15 PM", std::nullopt},
      {"3/7/07 24:00", std::nullopt},
      {"3/7/07 02:60 PM", std::nullopt},
      {"3/7/07 02:15 XM", std::nullopt},
      {"13/7/07 02:15 PM", std::nullopt},
      {"2/29/07 02:15 PM", std::nullopt},
      {"4/31/07 02:15 PM", std::nullopt},
      {"0/7/07 02:15 PM", std::nullopt},
      {"3/7-07 02:15 PM", std::nullopt},
      {"3/7/107 02:15 PM", std::nullopt},
      {"3/7/07 2:5 PM", std::nullopt},
      {"3/7/0702:15 PM", std::nullopt},
  };
  for (const DateCase& c : cases) EXPECT_EQ(ParseDateText(c.text), c.date) << '"' << c.text << '"';
}

TEST(StatisticsTable, ReadsEveryDateTheWriterWritesBack) {
  for (int hour = 0; hour < 24; ++hour) {
    for (const int minute : {0, 5, 30, 59}) {
      const LocalDateTime t{2024, 2, 29, hour, minute};
      EXPECT_EQ(ParseDateText(DateText(t)), t) << DateText(t);
    }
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

}  // namespace
}  // namespace pv
