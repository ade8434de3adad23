// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/progress_report.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "runtime/statistics_records.h"
#include "runtime/statistics_table.h"
#include "state/context.h"
#include "students/students.h"

namespace pv {

namespace {

std::string Counted(long long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string RateText(const std::optional<double>& rate) { return rate ? OneDecimal(*rate) : "–"; }

std::string SkippedNote(const StatisticsTable& table) {
  const std::string rows = table.skippedRows == 1 ? "One row of the table could not be read and is left out"
                                                  : std::to_string(table.skippedRows) +
                                                        " rows of the table could not be read and are left out";
  const std::string first = table.skippedRows == 1 ? "; it is line " : "; the first is line ";
  return rows + first + std::to_string(table.firstSkippedLine) + ": " + table.firstSkippedReason + ".";
}

// A name fit for a file: no separators, no control characters, no colons.
std::string FileNamePart(const std::string& text) {
  std::string part;
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    part += (u < 0x20 || c == '/' || c == '\\' || c == ':' || c == 0x7f) ? ' ' : c;
  }
  return part;
}

}  // namespace

ProgressReport ReadProgressReport(const Context& cx, const std::string& student, FileOperations& files) {
  ProgressReport report;
  report.student = student;
  const std::optional<std::string> path = StudentFilePath(cx.DataFolder, student, ".csv");
  if (!path) return report;
  bool exists = false;
  std::string bytes;
  const FileStatus status = files.Read(*path, kLargestStatisticsFile, exists, bytes);
  if (!status.Ok()) {
    report.note = "The table of " + student + " could not be read (" + status.error + ").";
    return report;
  }
  const StatisticsTable table = ReadStatisticsTable(bytes);
  report.progress = SummariseProgress(table.records);
  if (table.skippedRows > 0) report.note = SkippedNote(table);
  return report;
}

std::string DaysText(const LocalDateTime& first, const LocalDateTime& last) {
  const bool oneDay = first.year == last.year && first.month == last.month && first.day == last.day;
  return oneDay ? "on " + ShortDate(first) : "from " + ShortDate(first) + " to " + ShortDate(last);
}

std::string NoRecordsText(const std::string& student) { return "No records yet for " + student; }

std::string ProgressHeading(const std::string& student) { return "Progress of " + student; }

std::string ShortDate(const LocalDateTime& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d/%02d", date.month, date.day, ((date.year % 100) + 100) % 100);
  return text;
}

std::string PeriodText(const Progress& progress) {
  std::string when = DaysText(progress.first, progress.last);
  when[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(when[0])));
  return when + ": " + Counted(progress.sessions, "session", "sessions") + " in " +
         Counted(static_cast<long long>(progress.lessons.size()), "lesson", "lessons") + ".";
}

std::string LessonName(int lesson) { return lesson == 0 ? "Other activities" : "Lesson " + std::to_string(lesson); }

std::string ActivityEntry(const ActivityProgress& activity) {
  const std::string lesson = activity.kind.lesson == 0 ? "" : LessonName(activity.kind.lesson) + ": ";
  return lesson + activity.kind.name + ", " +
         Counted(static_cast<long long>(activity.sessions.size()), "session", "sessions");
}

std::string ChartTitle(const ActivityProgress& activity) {
  return activity.kind.name + " (" + LessonName(activity.kind.lesson) + ")";
}

std::string ChartSummary(const ActivityProgress& a) {
  const std::size_t n = a.sessions.size();
  std::string text = ChartTitle(a) + ": " + Counted(static_cast<long long>(n), "session", "sessions") + " " +
                     DaysText(a.sessions.front().date, a.sessions.back().date);
  text += ", " + TimeText(a.totalSeconds) + " in all. ";
  if (n <= 3) {
    const std::string over = n == 1 ? "" : " over the " + std::to_string(n) + " sessions";
    return text + "Appropriate presses a minute" + over + ": " + RateText(a.firstThree.AppropriatePerMinute()) +
           ". Inappropriate presses" + over + ": " + ShareText(a.firstThree.InappropriateShare()) +
           " of all presses.";
  }
  return text + "Appropriate presses a minute: " + RateText(a.firstThree.AppropriatePerMinute()) +
         " over the first three sessions, " + RateText(a.lastThree.AppropriatePerMinute()) +
         " over the last three. Inappropriate presses: " + ShareText(a.firstThree.InappropriateShare()) +
         " of all presses over the first three sessions, " + ShareText(a.lastThree.InappropriateShare()) +
         " over the last three.";
}

std::string TimeText(long long seconds) {
  const long long hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
  char text[64];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld h %02lld min", hours, minutes);
  } else if (minutes > 0) {
    std::snprintf(text, sizeof text, "%lld min %02lld s", minutes, rest);
  } else {
    std::snprintf(text, sizeof text, "%lld s", rest);
  }
  return text;
}

std::string ShareText(const std::optional<double>& share) {
  return share ? std::to_string(static_cast<int>(std::lround(*share * 100))) + " %" : "–";
}

std::vector<std::array<std::string, 8>> SummaryRows(const Progress& progress, std::optional<int> lesson) {
  std::vector<std::array<std::string, 8>> rows;
  for (const ActivityProgress& a : progress.activities) {
    if (lesson && a.kind.lesson != *lesson) continue;
    rows.push_back({a.kind.name, LessonName(a.kind.lesson), std::to_string(a.sessions.size()),
                    ShortDate(a.sessions.front().date), ShortDate(a.sessions.back().date), TimeText(a.totalSeconds),
                    ShareText(a.firstThree.InappropriateShare()), ShareText(a.lastThree.InappropriateShare())});
  }
  return rows;
}

std::vector<std::array<std::string, 4>> LessonRows(const Progress& progress) {
  std::vector<std::array<std::string, 4>> rows;
  for (const LessonProgress& l : progress.lessons) {
    rows.push_back({LessonName(l.lesson), std::to_string(l.sessions), std::to_string(l.activities), ShortDate(l.last)});
  }
  return rows;
}

std::vector<ReportPage> ReportPages(const Progress& progress) {
  std::vector<ReportPage> pages;
  for (std::size_t i = 0; i < progress.activities.size(); ++i) {
    const int lesson = progress.activities[i].kind.lesson;
    if (pages.empty() || pages.back().lesson != lesson) pages.push_back({lesson, {}});
    pages.back().activities.push_back(i);
  }
  return pages;
}

std::string ReportFileName(const std::string& student) { return FileNamePart(student) + " progress.pdf"; }

std::string ChartFileName(const std::string& student, const ActivityProgress& activity) {
  return FileNamePart(student + " - " + activity.kind.name) + ".png";
}

}  // namespace pv
