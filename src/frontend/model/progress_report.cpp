// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/progress_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/translation.h"
#include "runtime/statistics_records.h"
#include "runtime/statistics_table.h"
#include "state/context.h"
#include "students/students.h"

namespace pv {

namespace {

constexpr const char* kSession = PV_TEXT("ProgressReport", "%1 session");
constexpr const char* kSessions = PV_TEXT("ProgressReport", "%1 sessions");

// `one` and `many` are marked texts of this file with %1 for the number.
std::string Counted(long long n, const char* one, const char* many) {
  return Fill(Translate("ProgressReport", n == 1 ? one : many), {std::to_string(n)});
}

std::string Decimals(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string SkippedNote(const StatisticsTable& table) {
  const std::string line = std::to_string(table.firstSkippedLine);
  if (table.skippedRows == 1) {
    return Fill(Translate("ProgressReport", "One row of the table could not be read and is left out; it is line %1: %2."),
                {line, table.firstSkippedReason});
  }
  return Fill(Translate("ProgressReport", "%1 rows of the table could not be read and are left out; the first is line %2: %3."),
              {std::to_string(table.skippedRows), line, table.firstSkippedReason});
}

std::string DatesNote(const DateOrderFinding& dates) {
  if (dates.mixed) {
    return Translate("ProgressReport",
                     "Some dates of the table are day-first and others month-first; each is read as it shows, and those "
                     "that could be either are read month-first.");
  }
  if (dates.undecided) {
    return Translate("ProgressReport", "The dates could be day-first or month-first; they are read month-first.");
  }
  return {};
}

void AddSentence(std::string& text, const std::string& sentence) {
  if (sentence.empty()) return;
  if (!text.empty()) text += ' ';
  text += sentence;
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

// A date a spreadsheet reads the same in every country: "2007-03-07".
std::string IsoDate(const LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  return text;
}

// One cell of the saved summary, quoted. A text that a spreadsheet would take for a formula
// is kept as text by a leading apostrophe.
std::string Cell(const std::string& text) {
  std::string cell = "\"";
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) cell += '\'';
  for (const char c : text) {
    cell += c;
    if (c == '"') cell += '"';
  }
  return cell + '"';
}

std::string Number(const std::optional<double>& value, int decimals) {
  return value ? Decimals(*value, decimals) : std::string();
}

std::optional<double> Percent(const std::optional<double>& share) {
  return share ? std::optional<double>(*share * 100) : std::nullopt;
}

}  // namespace

void ProgressReport::Choose(const ProgressChoices& chosen) {
  choices = chosen;
  progress = SummariseProgress(records, choices);
}

ProgressReport ReadProgressReport(Files& files, const std::string& dataFolder, const std::string& student) {
  ProgressReport report;
  report.student = student;
  const std::optional<std::string> path = StudentFilePath(dataFolder, student, ".csv");
  if (!path) return report;
  {
    // The table's bytes are let go before the press log is read.
    bool exists = false;
    std::string bytes;
    const FileStatus status = files.Read(*path, kLargestStatisticsFile, exists, bytes);
    if (!status.Ok()) {
      report.note = Fill(Translate("ProgressReport", "The table of %1 could not be read (%2)."), {student, status.error});
      return report;
    }
    report = ProgressReportOf(student, ReadStatisticsTable(bytes));
  }
  report.evidence = ReadPressEvidence(files, dataFolder, student, report.records);
  AddSentence(report.note, report.evidence.note);
  return report;
}

ProgressReport ProgressReportOf(const std::string& student, StatisticsTable table) {
  ProgressReport report;
  report.student = student;
  report.records = std::move(table.records);
  report.unreadRows = table.skippedRows;
  if (table.skippedRows > 0) report.note = SkippedNote(table);
  if (!report.records.empty()) {
    AddSentence(report.note, DatesNote(table.dates));
    const auto [first, last] = std::minmax_element(report.records.begin(), report.records.end(),
                                                   [](const TableRecord& a, const TableRecord& b) { return a.date < b.date; });
    report.tableFirst = first->date;
    report.tableLast = last->date;
  }
  report.Choose({});
  return report;
}

ProgressReport ReadProgressReport(const Context& cx, const std::string& student) {
  return ReadProgressReport(*cx.platform.files, cx.DataFolder, student);
}

std::string DaysText(const LocalDateTime& first, const LocalDateTime& last) {
  return SameDay(first, last) ? Fill(Translate("ProgressReport", "on %1"), {ShortDate(first)})
                              : Fill(Translate("ProgressReport", "from %1 to %2"), {ShortDate(first), ShortDate(last)});
}

std::string NoRecordsText(const ProgressReport& report) {
  if (report.unreadRows == 0) return Fill(Translate("ProgressReport", "No records yet for %1"), {report.student});
  if (report.unreadRows == 1) {
    return Fill(Translate("ProgressReport", "The table of %1 has 1 row, but it could not be read."), {report.student});
  }
  return Fill(Translate("ProgressReport", "The table of %1 has %2 rows, but none of them could be read."),
              {report.student, std::to_string(report.unreadRows)});
}

std::string ProgressHeading(const std::string& student) {
  return Fill(Translate("ProgressReport", "Progress of %1"), {student});
}

std::string ShortDate(const LocalDateTime& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d", ((date.year % 100) + 100) % 100);
  // %1 the month, %2 the day, %3 the year's last two digits.
  return Fill(Translate("ProgressReport", "%1/%2/%3"), {std::to_string(date.month), std::to_string(date.day), text});
}

std::string PeriodText(const ProgressReport& report) {
  const ProgressChoices& c = report.choices;
  const bool chosen = c.from || c.to;
  const std::string period = DaysText(c.from.value_or(report.tableFirst), c.to.value_or(report.tableLast));
  const Progress& p = report.progress;
  if (p.sessions == 0) return Fill(Translate("ProgressReport", "No sessions %1."), {period});
  std::string when = chosen ? Fill(Translate("ProgressReport", "%1 (the period chosen)"), {period}) : DaysText(p.first, p.last);
  when[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(when[0])));
  std::string text = Fill(Translate("ProgressReport", "%1: %2 in %3."),
                          {when, Counted(p.sessions, kSession, kSessions),
                           Counted(static_cast<long long>(p.lessons.size()), PV_TEXT("ProgressReport", "%1 lesson"),
                                   PV_TEXT("ProgressReport", "%1 lessons"))});
  AddSentence(text, LogSinceText(report.evidence));
  return text;
}

std::string LessonName(int lesson) {
  return lesson == 0 ? Translate("ProgressReport", "Other activities")
                     : Fill(Translate("ProgressReport", "Lesson %1"), {std::to_string(lesson)});
}

std::string ActivityEntry(const ActivityProgress& activity) {
  const std::string lesson = activity.kind.lesson == 0 ? "" : LessonName(activity.kind.lesson) + ": ";
  return lesson + activity.kind.name + ", " + Counted(activity.sessions, kSession, kSessions);
}

std::string ChartTitle(const ActivityProgress& activity) {
  return Fill(Translate("ProgressReport", "%1 (%2)"), {activity.kind.name, LessonName(activity.kind.lesson)});
}

std::string ChartSummary(const ActivityProgress& a) {
  const int n = a.sessions;
  std::string text = Fill(Translate("ProgressReport", "%1: %2 %3, %4 in all, %5 and %6. "),
                          {ChartTitle(a), Counted(n, kSession, kSessions), DaysText(a.first, a.last), TimeText(a.total.seconds),
                           Counted(a.total.step, PV_TEXT("ProgressReport", "%1 Step press"),
                                   PV_TEXT("ProgressReport", "%1 Step presses")),
                           Counted(a.total.select, PV_TEXT("ProgressReport", "%1 Select press"),
                                   PV_TEXT("ProgressReport", "%1 Select presses"))});
  const std::string appropriate = RateText(a.firstThree.AppropriatePerMinute());
  const std::string step = RateText(a.firstThree.StepPerMinute()), select = RateText(a.firstThree.SelectPerMinute());
  const std::string inappropriate = ShareText(a.firstThree.InappropriateShare());
  if (n == 1) {
    return text + Fill(Translate("ProgressReport",
                                 "Appropriate presses a minute: %1 (Step %2, Select %3 presses a minute). "
                                 "Inappropriate presses: %4 of all presses."),
                       {appropriate, step, select, inappropriate});
  }
  if (n <= 3) {
    return text + Fill(Translate("ProgressReport",
                                 "Appropriate presses a minute over the %1 sessions: %2 (Step %3, Select %4 presses a minute). "
                                 "Inappropriate presses over the %1 sessions: %5 of all presses."),
                       {std::to_string(n), appropriate, step, select, inappropriate});
  }
  return text + Fill(Translate("ProgressReport",
                               "Appropriate presses a minute: %1 over the first three sessions, %2 over the last three. "
                               "Step presses a minute: %3, then %4; Select presses a minute: %5, then %6. "
                               "Inappropriate presses: %7 of all presses over the first three sessions, %8 over the last three."),
                     {appropriate, RateText(a.lastThree.AppropriatePerMinute()), step, RateText(a.lastThree.StepPerMinute()),
                      select, RateText(a.lastThree.SelectPerMinute()), inappropriate,
                      ShareText(a.lastThree.InappropriateShare())});
}

std::string MeaningText() {
  return Translate(
      "ProgressReport",
      "What the numbers mean. Step is the left switch, Select the right one. A press is appropriate when it is "
         "the press the activity waits for at that moment: in Lesson 2 a press of a switch whose side is still "
         "playing; in Lesson 3 a press of the switch on the side where the object rests; in Lessons 4 to 7 a Step "
         "press while the pointer is not yet where it should be, or a Select press on the right place. Any other "
         "press is inappropriate: a switch whose side has closed, the side without the object, a Select press that "
         "misses, in some games a Step onto an item already used. Presses a minute are counted over the whole time of the sessions, from the "
         "start of each activity to its end. In stage 1 of Lesson 4 the switch that should not be pressed is "
         "switched off: its presses do nothing and are counted only as inappropriate, on top of the switches' "
         "other presses; in stage 2 and in every other lesson an inappropriate press is one of its switch's "
         "presses. The inappropriate share is of all presses.");
}

std::string PictureTitle(const std::string& student, const ActivityProgress& activity) {
  return Fill(Translate("ProgressReport", "%1: %2, %3"), {student, ChartTitle(activity), DaysText(activity.first, activity.last)});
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

std::string RateText(const std::optional<double>& rate) {
  if (!rate) return "–";
  const std::string number = Decimals(*rate, 1);
  const std::size_t point = number.find('.');
  // The decimal point as the teacher's language writes it.
  return Fill(Translate("ProgressReport", "%1.%2"), {number.substr(0, point), number.substr(point + 1)});
}

std::vector<SummaryRow> SummaryRows(const Progress& progress, std::optional<int> lesson) {
  std::vector<SummaryRow> rows;
  for (const ActivityProgress& a : progress.activities) {
    if (lesson && a.kind.lesson != *lesson) continue;
    rows.push_back({a.kind.name, LessonName(a.kind.lesson), std::to_string(a.sessions), ShortDate(a.first),
                    ShortDate(a.last), TimeText(a.total.seconds), std::to_string(a.total.step),
                    std::to_string(a.total.select), std::to_string(a.total.inappropriate),
                    RateText(a.firstThree.AppropriatePerMinute()), RateText(a.lastThree.AppropriatePerMinute()),
                    ShareText(a.firstThree.InappropriateShare()), ShareText(a.lastThree.InappropriateShare())});
  }
  return rows;
}

std::string SummaryTable(const ProgressReport& report) {
  static const char* const kHeadings[] = {
      PV_TEXT("ProgressReport", "Student"), PV_TEXT("ProgressReport", "From"), PV_TEXT("ProgressReport", "To"), PV_TEXT("ProgressReport", "Activity"), PV_TEXT("ProgressReport", "Lesson"), PV_TEXT("ProgressReport", "Sessions"), PV_TEXT("ProgressReport", "First session"), PV_TEXT("ProgressReport", "Last session"), PV_TEXT("ProgressReport", "Minutes"),
      PV_TEXT("ProgressReport", "Step presses"), PV_TEXT("ProgressReport", "Select presses"), PV_TEXT("ProgressReport", "Inappropriate presses"), PV_TEXT("ProgressReport", "Step presses a minute"),
      PV_TEXT("ProgressReport", "Select presses a minute"), PV_TEXT("ProgressReport", "Appropriate presses a minute"), PV_TEXT("ProgressReport", "Appropriate presses a minute, first 3 sessions"),
      PV_TEXT("ProgressReport", "Appropriate presses a minute, last 3 sessions"), PV_TEXT("ProgressReport", "Inappropriate %"), PV_TEXT("ProgressReport", "Inappropriate %, first 3 sessions"),
      PV_TEXT("ProgressReport", "Inappropriate %, last 3 sessions"), PV_TEXT("ProgressReport", "Sessions logged"), PV_TEXT("ProgressReport", "Without a prompt %, sessions logged"),
      PV_TEXT("ProgressReport", "Median time to press (s), sessions logged")};
  const auto row = [](const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) line += (line.empty() ? "" : ",") + Cell(cell);
    return line + "\r\n";
  };
  std::string table = "\xEF\xBB\xBF";  // the byte-order mark tells spreadsheets the text is UTF-8
  std::vector<std::string> headings;
  for (const char* heading : kHeadings) headings.push_back(Translate("ProgressReport", heading));
  table += row(headings);
  const std::string from = IsoDate(report.choices.from.value_or(report.tableFirst));
  const std::string to = IsoDate(report.choices.to.value_or(report.tableLast));
  for (const ActivityProgress& a : report.progress.activities) {
    const SessionPresses& t = a.total;
    int logged = 0;
    const SessionEvidence e = PeriodEvidence(report, a.title, logged);
    table += row({report.student, from, to, a.kind.name, LessonName(a.kind.lesson), std::to_string(a.sessions),
                  IsoDate(a.first), IsoDate(a.last), Decimals(static_cast<double>(t.seconds) / 60, 2),
                  std::to_string(t.step), std::to_string(t.select), std::to_string(t.inappropriate),
                  Number(t.StepPerMinute(), 2), Number(t.SelectPerMinute(), 2), Number(t.AppropriatePerMinute(), 2),
                  Number(a.firstThree.AppropriatePerMinute(), 2), Number(a.lastThree.AppropriatePerMinute(), 2),
                  Number(Percent(t.InappropriateShare()), 1), Number(Percent(a.firstThree.InappropriateShare()), 1),
                  Number(Percent(a.lastThree.InappropriateShare()), 1), std::to_string(logged),
                  Number(Percent(e.both.UnpromptedShare()), 1), Number(e.both.MedianLatencySeconds(), 2)});
  }
  return table;
}

std::vector<std::array<std::string, 4>> LessonRows(const Progress& progress) {
  std::vector<std::array<std::string, 4>> rows;
  for (const LessonProgress& l : progress.lessons) {
    rows.push_back({LessonName(l.lesson), std::to_string(l.sessions), std::to_string(l.activities), ShortDate(l.last)});
  }
  return rows;
}

int RoomsOf(const std::vector<bool>& logged, std::size_t activity) {
  return activity < logged.size() && logged[activity] ? 2 : 1;
}

std::vector<ReportPage> ReportPages(const Progress& progress, const std::vector<bool>& logged) {
  std::vector<ReportPage> pages;
  for (std::size_t i = 0; i < progress.activities.size(); ++i) {
    const int lesson = progress.activities[i].kind.lesson;
    const int rooms = RoomsOf(logged, i);
    if (pages.empty() || pages.back().lesson != lesson || pages.back().rooms + rooms > kRoomsPerPage) {
      pages.push_back({lesson, {}, 0});
    }
    pages.back().activities.push_back(i);
    pages.back().rooms += rooms;
  }
  return pages;
}

std::string ReportFileName(const std::string& student) {
  return FileNamePart(Fill(Translate("ProgressReport", "%1 progress.pdf"), {student}));
}

std::string ChartFileName(const std::string& student, const ActivityProgress& activity) {
  return FileNamePart(student + " - " + activity.kind.name) + ".png";
}

std::string SummaryFileName(const std::string& student) {
  return FileNamePart(Fill(Translate("ProgressReport", "%1 summary.csv"), {student}));
}

}  // namespace pv
