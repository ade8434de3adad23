// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "runtime/statistics_text.h"
#include "support/harness.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

struct Presses {
  std::int16_t left, right, inappropriateLeft, inappropriateRight;
};

class StatisticsTest : public ::testing::Test {
 protected:
  StatisticsTest() {
    h.clock.SetStep(0);
    h.cx.CurrentStudent = "Ann";
    h.clock.localTime = {2007, 3, 7, 14, 15};
  }

  // Plays an activity of the given length with the given presses and writes its record.
  void Play(const std::string& title, double seconds, Presses p) {
    BeginActivityRecord(h.cx, title);
    h.clock.Advance(seconds);
    h.cx.run.LeftPresses = p.left;
    h.cx.run.RightPresses = p.right;
    h.cx.run.InappropriateLeftPresses = p.inappropriateLeft;
    h.cx.run.InappropriateRightPresses = p.inappropriateRight;
    WriteActivityStatistics(h.cx);
  }

  std::string File(const std::string& extension) const { return h.Read(h.cx.CurrentStudent + extension); }
  bool Exists(const std::string& extension) const { return fs::exists(h.folder / (h.cx.CurrentStudent + extension)); }

  test::Harness h;
};

const char kSeventyFiveSecondReport[] =
    "=================================================\r\n"
    "3/7/07 02:15 PM\r\n"
    "Activity: Level 1: Ball Falling - Dog Barking\r\n"
    "Session Time = 0 Hours, 1 Minutes, 15 Seconds \r\n"
    "Number of Left (Step) Presses: 12\r\n"
    "Number of Right (Select) Presses: \r\n"
    "Number of Inappropriate Left (Step) Presses: 3\r\n"
    "Number of Inappropriate Right (Select) Presses: \r\n";

const char kTableHeading[] =
    "Ann, , , , , , ,\r\n"
    " , , , , , , ,\r\n"
    "\"Activity Time\",\"Activity Name\",\"Activity Duration\",\"Left (Step) Presses\","
    "\"Right (Select) Presses\",\"Inappropriate Left (Step) Presses\",\"Inappropriate Right (Select) Presses\",\r\n"
    " , , , , , , ,\r\n";

const char kSeventyFiveSecondRow[] =
    "\"3/7/07 02:15 PM\",\"Level 1: Ball Falling - Dog Barking\",\"0 Hours, 1 Minutes, 15 Seconds \","
    "\"12\",\"\",\"3\",\"\"\r\n";

TEST_F(StatisticsTest, TheFirstRecordOfAStudentIsWrittenByteForByte) {
  Play("Level 1: Ball Falling - Dog Barking", 75, {12, 0, 3, 0});
  EXPECT_EQ(File(".sta"), kSeventyFiveSecondReport);
  EXPECT_EQ(File(".csv"), std::string(kTableHeading) + kSeventyFiveSecondRow);
  EXPECT_FALSE(Exists(".tmp"));
  EXPECT_FALSE(Exists(".tcv"));
  EXPECT_TRUE(h.cx.run.StatisticsFailure.empty());
  for (const auto& entry : fs::directory_iterator(h.folder)) {
    EXPECT_NE(entry.path().extension(), ".new") << entry.path();
  }
}

TEST_F(StatisticsTest, AnActivityAcrossMidnightKeepsItsDuration) {
  h.clock.Advance(86400 - 36000 - 30);  // starts at 23:59:30
  Play("Level 1: Ball Falling - Dog Barking", 75, {12, 0, 3, 0});
  EXPECT_EQ(File(".sta"), kSeventyFiveSecondReport);
}

TEST_F(StatisticsTest, RecordsAreNewestFirstUnderOneHeadingWithTheWorkingCopiesLeftInPlace) {
  Play("First", 10, {1, 0, 0, 0});
  Play("Second", 20, {0, 2, 0, 0});
  const std::string reportBefore = File(".sta");
  const std::vector<std::string> tableBefore = SplitLines(File(".csv"));
  Play("Third", 30, {3, 3, 0, 0});

  const std::vector<std::string> report = SplitLines(File(".sta"));
  ASSERT_EQ(report.size(), 24u);
  EXPECT_EQ(report[2], "Activity: Third");
  EXPECT_EQ(report[10], "Activity: Second");
  EXPECT_EQ(report[18], "Activity: First");
  EXPECT_EQ(File(".sta").substr(File(".sta").size() - reportBefore.size()), reportBefore);

  const std::vector<std::string> table = SplitLines(File(".csv"));
  ASSERT_EQ(table.size(), 7u);
  EXPECT_EQ(JoinCrlfLines({table.begin(), table.begin() + 4}), kTableHeading);
  EXPECT_EQ(table[4].substr(0, 27), "\"3/7/07 02:15 PM\",\"Third\",\"");
  EXPECT_NE(table[5].find("\"Second\""), std::string::npos);
  EXPECT_NE(table[6].find("\"First\""), std::string::npos);

  EXPECT_EQ(File(".tmp"), reportBefore);
  EXPECT_EQ(File(".tcv"), JoinCrlfLines({tableBefore.begin() + 4, tableBefore.end()}));
  EXPECT_EQ(File(".csv").find("\r\n\r\n"), std::string::npos);
}

TEST_F(StatisticsTest, OnlyTheDefaultStudentSpelledExactlyIsNeverRecorded) {
  h.cx.CurrentStudent = "teacher";
  Play("Soccer", 5, {1, 1, 0, 0});
  EXPECT_TRUE(fs::is_empty(h.folder));

  h.cx.CurrentStudent = "Teacher";
  Play("Soccer", 5, {1, 1, 0, 0});
  EXPECT_TRUE(Exists(".sta"));
  EXPECT_TRUE(Exists(".csv"));
  EXPECT_EQ(SplitLines(File(".csv"))[0], "Teacher, , , , , , ,");
}

TEST_F(StatisticsTest, AnActivityWithoutAPressLeavesNoRecord) {
  Play("Soccer", 5, {0, 0, 2, 1});
  EXPECT_TRUE(fs::is_empty(h.folder));
  Play("Soccer", 5, {0, 1, 0, 0});
  Play("Bowling", 5, {0, 0, 4, 0});
  EXPECT_EQ(SplitLines(File(".sta")).size(), 8u);
}

// Splits one table row into its cells, minding quotes.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (char c : row) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back().push_back(c);
    }
  }
  return cells;
}

TEST_F(StatisticsTest, ATitleWithACommaStaysInOneCell) {
  Play("Make a Face, with Choices", 5, {2, 1, 0, 0});
  const std::vector<std::string> cells = Cells(SplitLines(File(".csv"))[4]);
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_EQ(cells[1], "Make a Face, with Choices");
  EXPECT_EQ(cells[3], "2");
  EXPECT_EQ(cells[5], "");
}

TEST_F(StatisticsTest, OldFilesWithOtherLineEndsKeepEveryLine) {
  std::ofstream(h.folder / "Ann.sta", std::ios::binary) << "old one\nold two\r\nold three";
  std::ofstream(h.folder / "Ann.csv", std::ios::binary) << "h1\nh2\nh3\nh4\nrow one\nrow two";
  Play("New", 5, {1, 0, 0, 0});
  EXPECT_TRUE(File(".sta").ends_with("Presses: \r\nold one\r\nold two\r\nold three\r\n"));
  EXPECT_EQ(File(".tcv"), "row one\r\nrow two\r\n");
  EXPECT_EQ(SplitLines(File(".csv")).size(), 7u);
}

TEST(StatisticsText, DatesDurationsAndCounts) {
  const struct {
    LocalDateTime t;
    const char* text;
  } dates[] = {{{2007, 3, 7, 14, 15}, "3/7/07 02:15 PM"},  {{2010, 12, 25, 0, 5}, "12/25/10 12:05 AM"},
               {{2001, 1, 1, 12, 0}, "1/1/01 12:00 PM"},   {{2024, 10, 9, 23, 59}, "10/9/24 11:59 PM"},
               {{2000, 7, 4, 9, 30}, "7/4/00 09:30 AM"}};
  for (const auto& d : dates) EXPECT_EQ(DateText(d.t), d.text);

  const struct {
    double seconds;
    const char* text;
  } durations[] = {{0, "0 Hours, 0 Minutes, 0 Seconds "},
                   {75.9, "0 Hours, 1 Minutes, 15 Seconds "},
                   {3661, "1 Hours, 1 Minutes, 1 Seconds "},
                   {3600.0 * 1234 + 59 * 60 + 59, "1,234 Hours, 59 Minutes, 59 Seconds "},
                   {-20, "0 Hours, 0 Minutes, 0 Seconds "}};
  for (const auto& d : durations) EXPECT_EQ(DurationText(d.seconds), d.text) << d.seconds;

  EXPECT_EQ(GroupedNumber(999), "999");
  EXPECT_EQ(GroupedNumber(1000), "1,000");
  EXPECT_EQ(GroupedNumber(1234567), "1,234,567");
  EXPECT_EQ(CountText(0), "");
  EXPECT_EQ(CountText(12), "12");
  EXPECT_EQ(CountText(32767), "32767");
}

}  // namespace
}  // namespace pv
