// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the progress window and its printed report, and reading a student's table
// for it without ever writing to the student's files.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frontend/model/progress_report.h"
#include "support/harness.h"

namespace pv {
namespace {

TEST(ProgressTexts, TimesSharesAndDates) {
  const std::pair<long long, const char*> times[] = {
      {0, "0 s"}, {59, "59 s"}, {60, "1 min 00 s"}, {3599, "59 min 59 s"},
      {3600, "1 h 00 min"}, {3780, "1 h 03 min"}, {360000, "100 h 00 min"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(TimeText(seconds), text) << seconds;
  const std::pair<std::optional<double>, const char*> shares[] = {
      {std::nullopt, "–"}, {0.0, "0 %"}, {25.0 / 92, "27 %"}, {0.005, "1 %"}, {1.0, "100 %"}};
  for (const auto& [share, text] : shares) EXPECT_EQ(ShareText(share), text);
  EXPECT_EQ(ShortDate({2007, 3, 7, 14, 15}), "3/7/07");
  EXPECT_EQ(ShortDate({2010, 12, 25, 0, 5}), "12/25/10");
  EXPECT_EQ(DaysText({2007, 3, 7, 9, 0}, {2007, 3, 7, 23, 0}), "on 3/7/07");
  EXPECT_EQ(DaysText({2007, 3, 7, 9, 0}, {2008, 3, 7, 9, 0}), "from 3/7/07 to 3/7/08");
}

// Soccer: 10 presses 5 wrong in 120 s; 10, 2 in 60 s; 18, 0 in 180 s; 6, 1 in 90 s; 2, 0 in
// 30 s. First three: 31 appropriate in 6 minutes, 7 of 38 wrong; last three: 25 in 5
// minutes, 1 of 26 wrong.
Progress SoccerAndPinball() {
  return SummariseProgress({
      {{2007, 3, 6, 8, 0}, "Lesson 4: Pinball - Stage 2", 120, 4, 2, 3, 1},
      {{2007, 3, 5, 9, 0}, "Lesson 3: Soccer", 30, 2, 0, 0, 0},
      {{2007, 3, 4, 9, 0}, "Lesson 3: Soccer", 90, 3, 3, 1, 0},
      {{2007, 3, 3, 9, 0}, "Lesson 3: Soccer", 180, 9, 9, 0, 0},
      {{2007, 3, 2, 9, 0}, "Lesson 3: Soccer", 60, 5, 5, 1, 1},
      {{2007, 3, 1, 9, 0}, "Lesson 3: Soccer", 120, 6, 4, 2, 3},
  });
}

TEST(ProgressTexts, AChartIsSummedUpInWordsOverItsFirstAndLastThreeSessions) {
  const Progress progress = SoccerAndPinball();
  EXPECT_EQ(ChartSummary(progress.activities[0]),
            "Soccer (Lesson 3): 5 sessions from 3/1/07 to 3/5/07, 8 min 00 s in all. Appropriate presses a minute: "
            "5.2 over the first three sessions, 5.0 over the last three. Inappropriate presses: 18 % of all presses "
            "over the first three sessions, 4 % over the last three.");
  EXPECT_EQ(ChartSummary(progress.activities[1]),
            "Pinball - Stage 2 (Lesson 4): 1 session on 3/6/07, 2 min 00 s in all. Appropriate presses a minute: 1.0. "
            "Inappropriate presses: 67 % of all presses.");
  EXPECT_EQ(PeriodText(progress), "From 3/1/07 to 3/6/07: 6 sessions in 2 lessons.");
}

TEST(ProgressTexts, TheSummaryAndLessonTablesAndOnePageALesson) {
  const Progress progress = SoccerAndPinball();
  using Row = std::array<std::string, 8>;
  EXPECT_EQ(SummaryRows(progress), (std::vector<Row>{
                                       {"Soccer", "Lesson 3", "5", "3/1/07", "3/5/07", "8 min 00 s", "18 %", "4 %"},
                                       {"Pinball - Stage 2", "Lesson 4", "1", "3/6/07", "3/6/07", "2 min 00 s", "67 %", "67 %"},
                                   }));
  EXPECT_EQ(SummaryRows(progress, 4).size(), 1u);
  EXPECT_EQ(LessonRows(progress), (std::vector<std::array<std::string, 4>>{{"Lesson 3", "5", "1", "3/5/07"},
                                                                           {"Lesson 4", "1", "1", "3/6/07"}}));
  const std::vector<ReportPage> pages = ReportPages(progress);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lesson, 3);
  EXPECT_EQ(pages[1].activities, std::vector<std::size_t>{1});
}

TEST(ProgressTexts, FileNamesOfferedForTheReportAndAChart) {
  const Progress progress = SoccerAndPinball();
  EXPECT_EQ(ReportFileName("Ann O'Neil"), "Ann O'Neil progress.pdf");
  EXPECT_EQ(ChartFileName("Ann", progress.activities[1]), "Ann - Pinball - Stage 2.png");
  ActivityProgress odd = progress.activities[0];
  odd.kind.name = "a/b:c\\d";
  EXPECT_EQ(ChartFileName("Ann", odd), "Ann - a b c d.png");
}

struct UnreadableFiles : FileOperations {
  FileStatus Read(const std::string&, std::size_t, bool& exists, std::string&) override {
    exists = true;
    return {"Permission denied"};
  }
  FileStatus WriteDurably(const std::string&, const std::string&) override { return Written(); }
  FileStatus Replace(const std::string&, const std::string&) override { return Written(); }
  FileStatus Remove(const std::string&) override { return Written(); }
  FileStatus Written() {
    ++writes;
    return {};
  }
  int writes = 0;
};

TEST(ProgressReading, AMissingOrUnreadableTableIsAReportWithoutRecords) {
  test::Harness h;
  const ProgressReport missing = ReadProgressReport(h.cx, "Ann");
  EXPECT_FALSE(missing.HasRecords());
  EXPECT_EQ(missing.note, "");
  EXPECT_EQ(NoRecordsText("Ann"), "No records yet for Ann");

  UnreadableFiles files;
  const ProgressReport unreadable = ReadProgressReport(h.cx, "Ann", files);
  EXPECT_FALSE(unreadable.HasRecords());
  EXPECT_EQ(unreadable.note, "The table of Ann could not be read (Permission denied).");
  EXPECT_EQ(files.writes, 0);

  EXPECT_FALSE(ReadProgressReport(h.cx, "../Ann", files).HasRecords());
}

}  // namespace
}  // namespace pv
