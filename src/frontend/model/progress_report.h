// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress window's logic: a student's table read once, without ever writing it, and
// every text the window, its charts and its printed report show.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frontend/model/progress_summary.h"
#include "platform/file_operations.h"

namespace pv {

struct Context;

struct ProgressReport {
  std::string student;
  Progress progress;
  // What the teacher must know about the table: rows left out, or that it could not be
  // read at all. Empty when all is well.
  std::string note;

  bool HasRecords() const { return progress.sessions > 0; }
};

// Reads the student's table from the data folder. A missing, empty or unreadable table is a
// report without records.
ProgressReport ReadProgressReport(const Context& cx, const std::string& student,
                                  FileOperations& files = SystemFileOperations());

// "No records yet for Ann".
std::string NoRecordsText(const std::string& student);
// "Progress of Ann".
std::string ProgressHeading(const std::string& student);
// "From 3/1/07 to 1/5/08: 10 sessions in 4 lessons."
std::string PeriodText(const Progress& progress);
// "Lesson 3", or "Other activities" for titles that are none of the program's.
std::string LessonName(int lesson);
// An entry of the list of activities: "Lesson 3: Soccer, 5 sessions".
std::string ActivityEntry(const ActivityProgress& activity);
// The chart's name for screen readers and its heading: "Soccer (Lesson 3)".
std::string ChartTitle(const ActivityProgress& activity);
// What the chart shows, in words.
std::string ChartSummary(const ActivityProgress& activity);

// A date as the table writes it, without the time: "3/7/07".
std::string ShortDate(const LocalDateTime& date);
// "from 3/1/07 to 3/5/07", or "on 3/1/07" for one day.
std::string DaysText(const LocalDateTime& first, const LocalDateTime& last);
// "1 h 05 min", "4 min 10 s", "35 s".
std::string TimeText(long long seconds);
// "18 %", or "–" without presses.
std::string ShareText(const std::optional<double>& share);

// The summary table: a row per activity.
inline constexpr std::array<const char*, 8> kSummaryColumns = {
    "Activity", "Lesson", "Sessions", "First", "Last", "Total time",
    "Inappropriate\nfirst 3", "Inappropriate\nlast 3"};
std::vector<std::array<std::string, 8>> SummaryRows(const Progress& progress, std::optional<int> lesson = std::nullopt);

// The lesson overview: a row per lesson played.
inline constexpr std::array<const char*, 4> kLessonColumns = {"Lesson", "Sessions", "Activities", "Last played"};
std::vector<std::array<std::string, 4>> LessonRows(const Progress& progress);

// The activities of each lesson played, one page of the printed report each.
struct ReportPage {
  int lesson = 0;
  std::vector<std::size_t> activities;  // indexes into Progress::activities
};
std::vector<ReportPage> ReportPages(const Progress& progress);

// Names the file dialogs offer.
std::string ReportFileName(const std::string& student);
std::string ChartFileName(const std::string& student, const ActivityProgress& activity);

}  // namespace pv
