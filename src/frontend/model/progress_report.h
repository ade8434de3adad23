// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress window's logic: a student's table read once, without ever writing it, and
// every text the window, its charts, its printed report and its saved summary show.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/file_operations.h"
#include "base/translation.h"
#include "frontend/model/progress_evidence.h"
#include "frontend/model/progress_summary.h"
#include "platform/files.h"

namespace pv {

struct Context;

struct ProgressReport {
  std::string student;
  std::vector<TableRecord> records;  // as the table holds them, newest first
  int unreadRows = 0;                // rows of the table that could not be read
  LocalDateTime tableFirst, tableLast;  // the first and last day of the records
  ProgressChoices choices;
  Progress progress;  // of the records, as chosen
  // The press log beside the table, and the student's goals (read by the window).
  ProgressEvidence evidence;
  std::vector<Goal> goals;
  // What the teacher must know about the table: rows left out, how its dates were read, or
  // that it could not be read at all. Empty when all is well.
  std::string note;

  bool HasRecords() const { return !records.empty(); }
  // Summarises the records again for the teacher's choice of period and points.
  void Choose(const ProgressChoices& chosen);
};

// Reads the student's table from the data folder. A missing, empty or unreadable table is a
// report without records. Safe on any thread: it reads only the files.
ProgressReport ReadProgressReport(Files& files, const std::string& dataFolder, const std::string& student);
ProgressReport ReadProgressReport(const Context& cx, const std::string& student);
// The report of a table read.
ProgressReport ProgressReportOf(const std::string& student, StatisticsTable table);

// "No records yet for Ann" for a table without rows; for one whose rows could none be read,
// that.
std::string NoRecordsText(const ProgressReport& report);
// "Progress of Ann".
std::string ProgressHeading(const std::string& student);
// "From 3/1/07 to 1/5/08: 10 sessions in 4 lessons.", with the period chosen when it is one.
std::string PeriodText(const ProgressReport& report);
// "Lesson 3", or "Other activities" for titles that are none of the program's.
std::string LessonName(int lesson);
// An entry of the list of activities: "Lesson 3: Soccer, 5 sessions".
std::string ActivityEntry(const ActivityProgress& activity);
// The chart's name for screen readers and its heading: "Soccer (Lesson 3)".
std::string ChartTitle(const ActivityProgress& activity);
// What the chart shows, in words.
std::string ChartSummary(const ActivityProgress& activity);
// What appropriate and inappropriate presses are, and what the rates count.
std::string MeaningText();
// The title of a saved chart picture: "Ann: Soccer (Lesson 3), from 3/1/07 to 3/5/07".
std::string PictureTitle(const std::string& student, const ActivityProgress& activity);

// A date as the table writes it, without the time: "3/7/07".
std::string ShortDate(const LocalDateTime& date);
// "from 3/1/07 to 3/5/07", or "on 3/1/07" for one day.
std::string DaysText(const LocalDateTime& first, const LocalDateTime& last);
// "1 h 05 min", "4 min 10 s", "35 s".
std::string TimeText(long long seconds);
// "18 %", or "–" without presses.
std::string ShareText(const std::optional<double>& share);
// "4.5", or "–" without a second of play.
std::string RateText(const std::optional<double>& rate);

// The summary table: a row per activity. The headings in English; shown, they are translated
// under "ProgressReport".
inline constexpr std::array<const char*, 13> kSummaryColumns = {
    PV_TEXT("ProgressReport", "Activity"),
    PV_TEXT("ProgressReport", "Lesson"),
    PV_TEXT("ProgressReport", "Sessions"),
    PV_TEXT("ProgressReport", "First"),
    PV_TEXT("ProgressReport", "Last"),
    PV_TEXT("ProgressReport", "Total time"),
    PV_TEXT("ProgressReport", "Step\npresses"),
    PV_TEXT("ProgressReport", "Select\npresses"),
    PV_TEXT("ProgressReport", "Inappro-\npriate\npresses"),
    PV_TEXT("ProgressReport", "Appropriate\na minute,\nfirst 3"),
    PV_TEXT("ProgressReport", "Appropriate\na minute,\nlast 3"),
    PV_TEXT("ProgressReport", "Inappro-\npriate,\nfirst 3"),
    PV_TEXT("ProgressReport", "Inappro-\npriate,\nlast 3")};
using SummaryRow = std::array<std::string, kSummaryColumns.size()>;
std::vector<SummaryRow> SummaryRows(const Progress& progress, std::optional<int> lesson = std::nullopt);

// The summary for the school's own spreadsheet: UTF-8 comma-separated values, a heading
// row, then a row per activity with the period, the counts and the rates as plain numbers.
std::string SummaryTable(const ProgressReport& report);

// The lesson overview: a row per lesson played (headings translated as above).
inline constexpr std::array<const char*, 4> kLessonColumns = {
    PV_TEXT("ProgressReport", "Lesson"),
    PV_TEXT("ProgressReport", "Sessions"),
    PV_TEXT("ProgressReport", "Activities"),
    PV_TEXT("ProgressReport", "Last played")};
std::vector<std::array<std::string, 4>> LessonRows(const Progress& progress);

// The activities of each lesson played, for the pages of the printed report. A page has room
// for three activities with their two charts; one with sessions in the press log takes the
// room of two, for its third chart. `logged` tells them, one an activity; none when empty.
struct ReportPage {
  int lesson = 0;
  std::vector<std::size_t> activities;  // indexes into Progress::activities
  int rooms = 0;                        // of the page's three the activities take
};
inline constexpr int kRoomsPerPage = 3;
std::vector<ReportPage> ReportPages(const Progress& progress, const std::vector<bool>& logged = {});
int RoomsOf(const std::vector<bool>& logged, std::size_t activity);

// Names the file dialogs offer.
std::string ReportFileName(const std::string& student);
std::string ChartFileName(const std::string& student, const ActivityProgress& activity);
std::string SummaryFileName(const std::string& student);

}  // namespace pv
