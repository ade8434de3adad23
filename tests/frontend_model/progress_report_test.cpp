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
ProgressReport AnnsReport(const ProgressChoices& choices = {}) {
  StatisticsTable table;
  table.records = {
      {{2007, 3, 6, 8, 0}, "Lesson 4: Pinball - Stage 2", 120, 4, 2, 3, 1},
      {{2007, 3, 5, 9, 0}, "Lesson 3: Soccer", 30, 2, 0, 0, 0},
      {{2007, 3, 4, 9, 0}, "Lesson 3: Soccer", 90, 3, 3, 1, 0},
      {{2007, 3, 3, 9, 0}, "Lesson 3: Soccer", 180, 9, 9, 0, 0},
      {{2007, 3, 2, 9, 0}, "Lesson 3: Soccer", 60, 5, 5, 1, 1},
      {{2007, 3, 1, 9, 0}, "Lesson 3: Soccer", 120, 6, 4, 2, 3},
  };
  ProgressReport report = ProgressReportOf("Ann", table);
  report.Choose(choices);
  return report;
}

Progress SoccerAndPinball() { return AnnsReport().progress; }

TEST(ProgressTexts, AChartIsSummedUpInWordsOverItsFirstAndLastThreeSessions) {
  // Soccer: Step 25, Select 21. First three: 20 Step, 18 Select, 31 appropriate in 6
  // minutes; last three: 14 Step, 12 Select, 25 appropriate in 5.
  const Progress progress = SoccerAndPinball();
  EXPECT_EQ(ChartSummary(progress.activities[0]),
            "Soccer (Lesson 3): 5 sessions from 3/1/07 to 3/5/07, 8 min 00 s in all, 25 Step presses and 21 Select "
            "presses. Appropriate presses a minute: 5.2 over the first three sessions, 5.0 over the last three. Step "
            "presses a minute: 3.3, then 2.8; Select presses a minute: 3.0, then 2.4. Inappropriate presses: 18 % of "
            "all presses over the first three sessions, 4 % over the last three.");
  EXPECT_EQ(ChartSummary(progress.activities[1]),
            "Pinball - Stage 2 (Lesson 4): 1 session on 3/6/07, 2 min 00 s in all, 4 Step presses and 2 Select "
            "presses. Appropriate presses a minute: 1.0 (Step 2.0, Select 1.0 presses a minute). Inappropriate "
            "presses: 67 % of all presses.");
  EXPECT_EQ(PictureTitle("Ann", progress.activities[0]), "Ann: Soccer (Lesson 3), from 3/1/07 to 3/5/07");
}

TEST(ProgressTexts, ThePeriodOfTheRecordsOrTheOneChosen) {
  EXPECT_EQ(PeriodText(AnnsReport()), "From 3/1/07 to 3/6/07: 6 sessions in 2 lessons.");
  EXPECT_EQ(PeriodText(AnnsReport({LocalDateTime{2007, 3, 2}, LocalDateTime{2007, 3, 4}, false})),
            "From 3/2/07 to 3/4/07 (the period chosen): 3 sessions in 1 lesson.");
  EXPECT_EQ(PeriodText(AnnsReport({LocalDateTime{2007, 3, 5}, std::nullopt, false})),
            "From 3/5/07 to 3/6/07 (the period chosen): 2 sessions in 2 lessons.");
  EXPECT_EQ(PeriodText(AnnsReport({LocalDateTime{2007, 4, 1}, LocalDateTime{2007, 4, 1}, false})), "No sessions on 4/1/07.");
}

TEST(ProgressTexts, NoRecordsOnlyForATableWithoutRows) {
  EXPECT_EQ(NoRecordsText(ProgressReportOf("Cy", {})), "No records yet for Cy");
  StatisticsTable unread;
  unread.skippedRows = 5;
  unread.firstSkippedLine = 5;
  unread.firstSkippedReason = "its date \"2026.03.07\" cannot be read";
  const ProgressReport report = ProgressReportOf("Cy", unread);
  EXPECT_FALSE(report.HasRecords());
  EXPECT_EQ(NoRecordsText(report), "The table of Cy has 5 rows, but none of them could be read.");
  EXPECT_EQ(report.note, "5 rows of the table could not be read and are left out; the first is line 5: its date "
                         "\"2026.03.07\" cannot be read.");
  unread.skippedRows = 1;
  EXPECT_EQ(NoRecordsText(ProgressReportOf("Cy", unread)), "The table of Cy has 1 row, but it could not be read.");
}

TEST(ProgressTexts, HowTheDatesWereReadIsTold) {
  StatisticsTable table;
  table.records = {{{2026, 8, 3, 0, 0}, "Lesson 3: Soccer", 60, 1, 0, 0, 0}};
  table.dates.undecided = true;
  EXPECT_EQ(ProgressReportOf("Ann", table).note, "The dates could be day-first or month-first; they are read month-first.");
  table.dates = {DateOrder::MonthFirst, false, true};
  table.skippedRows = 1;
  table.firstSkippedLine = 9;
  table.firstSkippedReason = "it has 1 field, not 7";
  EXPECT_EQ(ProgressReportOf("Ann", table).note,
            "One row of the table could not be read and is left out; it is line 9: it has 1 field, not 7. Some dates "
            "of the table are day-first and others month-first; each is read as it shows, and those that could be "
            "either are read month-first.");
  table.dates = {};
  table.skippedRows = 0;
  EXPECT_EQ(ProgressReportOf("Ann", table).note, "");
}

TEST(ProgressTexts, TheSummaryAndLessonTablesAndThePagesOfEachLesson) {
  const Progress progress = SoccerAndPinball();
  EXPECT_EQ(SummaryRows(progress), (std::vector<SummaryRow>{
                                       {"Soccer", "Lesson 3", "5", "3/1/07", "3/5/07", "8 min 00 s", "25", "21", "8",
                                        "5.2", "5.0", "18 %", "4 %"},
                                       {"Pinball - Stage 2", "Lesson 4", "1", "3/6/07", "3/6/07", "2 min 00 s", "4", "2",
                                        "4", "1.0", "1.0", "67 %", "67 %"},
                                   }));
  EXPECT_EQ(SummaryRows(progress, 4).size(), 1u);
  EXPECT_EQ(LessonRows(progress), (std::vector<std::array<std::string, 4>>{{"Lesson 3", "5", "1", "3/5/07"},
                                                                           {"Lesson 4", "1", "1", "3/6/07"}}));
  const std::vector<ReportPage> pages = ReportPages(progress);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lesson, 3);
  EXPECT_EQ(pages[1].activities, std::vector<std::size_t>{1});

  // Lesson 4's six activities take two pages of three.
  std::vector<TableRecord> lesson4;
  for (const char* game : {"Alligator Game", "Hit the Rocket", "Pinball"}) {
    for (const char* stage : {" - Stage 1", " - Stage 2"}) {
      lesson4.push_back({{2007, 3, 1, 9, 0}, std::string("Lesson 4: ") + game + stage, 60, 1, 1, 0, 0});
    }
  }
  const Progress fourth = SummariseProgress(lesson4);
  const std::vector<ReportPage> two = ReportPages(fourth);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].lesson, 4);
  EXPECT_EQ(two[1].activities, (std::vector<std::size_t>{3, 4, 5}));

  // An activity with sessions in the press log has a third chart and takes the room of two.
  const struct {
    std::vector<bool> logged;
    std::vector<std::vector<std::size_t>> pages;
  } kCases[] = {
      {{false, false, false, false, false, false}, {{0, 1, 2}, {3, 4, 5}}},
      {{true, false, false, false, false, false}, {{0, 1}, {2, 3, 4}, {5}}},
      {{true, true, true, true, true, true}, {{0}, {1}, {2}, {3}, {4}, {5}}},
      {{false, true, false, false, false, true}, {{0, 1}, {2, 3, 4}, {5}}},
  };
  for (const auto& c : kCases) {
    std::vector<std::vector<std::size_t>> pages;
    for (const ReportPage& page : ReportPages(fourth, c.logged)) pages.push_back(page.activities);
    EXPECT_EQ(pages, c.pages);
  }
}

TEST(ProgressTexts, TheSummarySavedAsATableForASpreadsheet) {
  const std::string table = SummaryTable(AnnsReport({LocalDateTime{2007, 3, 2}, std::nullopt, false}));
  ASSERT_EQ(table.substr(0, 3), "\xEF\xBB\xBF");
  std::vector<std::string> lines;
  for (std::size_t at = 3, end; (end = table.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(table.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "\"Student\",\"From\",\"To\",\"Activity\",\"Lesson\",\"Sessions\",\"First session\",\"Last session\","
            "\"Minutes\",\"Step presses\",\"Select presses\",\"Inappropriate presses\",\"Step presses a minute\","
            "\"Select presses a minute\",\"Appropriate presses a minute\",\"Appropriate presses a minute, first 3 "
            "sessions\",\"Appropriate presses a minute, last 3 sessions\",\"Inappropriate %\",\"Inappropriate %, "
            "first 3 sessions\",\"Inappropriate %, last 3 sessions\",\"Sessions logged\",\"Without a prompt %, sessions "
            "logged\",\"Median time to press (s), sessions logged\"");
  // From 2 March: Soccer 5 + 5, 9 + 9, 3 + 3, 2 + 0 presses, 2 + 0 + 1 + 0 inappropriate, in
  // 6 minutes; the first three 31 appropriate in 5.5 minutes, the last three 25 in 5.
  EXPECT_EQ(lines[1],
            "\"Ann\",\"2007-03-02\",\"2007-03-06\",\"Soccer\",\"Lesson 3\",\"4\",\"2007-03-02\",\"2007-03-05\","
            "\"6.00\",\"19\",\"17\",\"3\",\"3.17\",\"2.83\",\"5.50\",\"5.64\",\"5.00\",\"8.3\",\"8.8\",\"3.8\",\"0\",\"\",\"\"");
  // Pinball stage 2: 6 presses, 4 inappropriate, in 2 minutes.
  EXPECT_EQ(lines[2],
            "\"Ann\",\"2007-03-02\",\"2007-03-06\",\"Pinball - Stage 2\",\"Lesson 4\",\"1\",\"2007-03-06\","
            "\"2007-03-06\",\"2.00\",\"4\",\"2\",\"4\",\"2.00\",\"1.00\",\"1.00\",\"1.00\",\"1.00\",\"66.7\",\"66.7\","
            "\"66.7\",\"0\",\"\",\"\"");
  // A title a spreadsheet would run as a formula stays text.
  StatisticsTable odd;
  odd.records = {{{2007, 3, 1, 9, 0}, "=HYPERLINK(\"x\")", 60, 1, 0, 0, 0}};
  EXPECT_NE(SummaryTable(ProgressReportOf("Ann", odd)).find(",\"'=HYPERLINK(\"\"x\"\")\","), std::string::npos);
}

TEST(ProgressTexts, FileNamesOfferedForTheReportAndAChart) {
  const Progress progress = SoccerAndPinball();
  EXPECT_EQ(ReportFileName("Ann O'Neil"), "Ann O'Neil progress.pdf");
  EXPECT_EQ(ChartFileName("Ann", progress.activities[1]), "Ann - Pinball - Stage 2.png");
  ActivityProgress odd = progress.activities[0];
  odd.kind.name = "a/b:c\\d";
  EXPECT_EQ(ChartFileName("Ann", odd), "Ann - a b c d.png");
}

TEST(ProgressReading, AMissingOrUnreadableTableIsAReportWithoutRecords) {
  test::Harness h;
  const ProgressReport missing = ReadProgressReport(h.cx, "Ann");
  EXPECT_FALSE(missing.HasRecords());
  EXPECT_EQ(missing.note, "");
  EXPECT_EQ(NoRecordsText(missing), "No records yet for Ann");

  h.files.error = "Permission denied";
  h.files.FailEvery(test::FileStep::Read);
  int changes = 0;
  h.files.watch = [&](test::FileStep step, const std::string&) { changes += test::Changes(step); };
  const ProgressReport unreadable = ReadProgressReport(h.cx, "Ann");
  EXPECT_FALSE(unreadable.HasRecords());
  EXPECT_EQ(unreadable.note, "The table of Ann could not be read (Permission denied).");
  EXPECT_EQ(changes, 0);

  EXPECT_FALSE(ReadProgressReport(h.cx, "../Ann").HasRecords());
}

}  // namespace
}  // namespace pv
