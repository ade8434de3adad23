// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/statistics.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "base/translation.h"
#include "runtime/press_log.h"
#include "runtime/statistics_damage.h"
#include "runtime/statistics_records.h"
#include "runtime/statistics_text.h"
#include "students/student_lock.h"
#include "students/students.h"

namespace pv {

namespace {

StatisticsRecord MakeRecord(Context& cx) {
  const RunState& run = cx.run;
  const double elapsed = cx.platform.clock->MonotonicSeconds() - run.ActivityStartMonotonic;
  return {DateText(cx.platform.clock->LocalTime()), run.ActivityName, DurationText(elapsed),
          CountText(run.LeftPresses), CountText(run.RightPresses),
          CountText(run.InappropriateLeftPresses), CountText(run.InappropriateRightPresses)};
}

std::vector<std::string> Concatenated(std::vector<std::string> first, const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// The paths of one student's four files and of the marker of a write under way, all named by
// the one rule for students' files.
struct StudentFiles {
  std::string previousReport, previousRows, report, table, unfinished;

  static std::optional<StudentFiles> For(const Context& cx, const std::string& student) {
    StudentFiles f;
    for (auto [path, extension] : {std::pair{&f.previousReport, ".tmp"}, std::pair{&f.previousRows, ".tcv"},
                                   std::pair{&f.report, ".sta"}, std::pair{&f.table, ".csv"},
                                   std::pair{&f.unfinished, kUnfinishedWriteExtension}}) {
      const std::optional<std::string> p = StudentFilePath(cx.DataFolder, student, extension);
      if (!p) return std::nullopt;
      *path = *p;
    }
    return f;
  }
};

// One file as it is on the disk.
struct FileState {
  bool exists = false;
  std::string bytes;
  friend bool operator==(const FileState&, const FileState&) = default;
};

// The report and the table as they are on the disk.
struct Pair {
  FileState report, table;
};

// The first failure of a sequence of file operations.
class Steps {
 public:
  explicit Steps(Files& files) : files(files) {}

  bool Check(const FileStatus& status) {
    if (!status.Ok() && error_.empty()) error_ = status.error;
    return status.Ok();
  }
  bool Read(const std::string& path, FileState& state) { return Check(files.Read(path, kLargestStatisticsFile, state.exists, state.bytes)); }
  bool ReadPair(const StudentFiles& f, Pair& pair) { return Read(f.report, pair.report) && Read(f.table, pair.table); }

  // Writes the bytes beside the file, then puts them in its place.
  bool Put(const std::string& path, const std::string& bytes) {
    const std::string working = WorkingCopyPath(path);
    return Check(files.WriteDurably(working, bytes)) && Check(files.Replace(working, path));
  }
  bool PutBack(const std::string& path, const FileState& before) {
    return before.exists ? Put(path, before.bytes) : Check(files.Remove(path));
  }

  const std::string& Error() const { return error_; }

  Files& files;

 private:
  std::string error_;
};

// Working copies that a write stopped half-way left behind; every write makes its own anew.
void RemoveWorkingCopies(Files& files, const StudentFiles& f) {
  for (const std::string* path : {&f.previousReport, &f.previousRows, &f.report, &f.table}) {
    files.Remove(WorkingCopyPath(*path));
  }
}

// True when a write stopped after it may have put the new report in place but before the
// new table followed: its marker is still there, or the table's working copy (which a write
// of an earlier version of the program left too). Only then may the table lack the report's
// newest records; a table that is missing or shorter otherwise is as the teacher left it.
bool WriteWasInterrupted(Files& files, const StudentFiles& f) {
  for (const std::string& path : {f.unfinished, WorkingCopyPath(f.table)}) {
    bool exists = false;
    std::string bytes;
    // A marker that cannot be read may be there: the table is then compared with the report.
    if (!files.Read(path, kLargestStatisticsFile, exists, bytes).Ok() || exists) return true;
  }
  return false;
}

// A write that finds another stopped half-way keeps that known until the table has the
// report's records again: the marker stands for the working copies it removes. False when
// the marker cannot be made; nothing may be removed then.
bool KeepInterruptionKnown(Steps& steps, const StudentFiles& f) {
  bool exists = false;
  std::string bytes;
  if (steps.files.Read(f.unfinished, kLargestStatisticsFile, exists, bytes).Ok() && exists) return true;
  return steps.Check(steps.files.WriteDurably(f.unfinished, ""));
}

// One file of the new state: its new contents, or none when it must not exist. The report
// and the table carry what they held before, to be put back when a later step fails.
struct Outcome {
  const std::string* path;
  bool present;
  std::string bytes;
  const FileState* before = nullptr;
};

// Writes every new file beside the old one, then puts them in place in order, with the
// marker `unfinished` on the disk while they are put in place. At the first failure it puts
// back, newest first, what it may have replaced already, including the file whose step failed
// (a step can fail after it took effect); it stops at a failure there and then leaves the
// marker, since the report may be ahead of the table. A marker an earlier stopped write left
// (`marked`) stays after any failure: the files put back are still that write's.
bool Apply(Steps& steps, const std::vector<Outcome>& outcomes, const std::string& unfinished, bool marked) {
  std::vector<std::string> working;
  auto removeWorking = [&] {
    for (const std::string& path : working) steps.files.Remove(path);
  };
  for (const Outcome& o : outcomes) {
    if (!o.present) continue;
    working.push_back(WorkingCopyPath(*o.path));
    if (!steps.Check(steps.files.WriteDurably(working.back(), o.bytes))) {
      removeWorking();
      return false;
    }
  }
  if (!marked && !steps.Check(steps.files.WriteDurably(unfinished, ""))) {
    steps.files.Remove(unfinished);
    removeWorking();
    return false;
  }
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    const Outcome& o = outcomes[i];
    if (steps.Check(o.present ? steps.files.Replace(WorkingCopyPath(*o.path), *o.path) : steps.files.Remove(*o.path))) {
      continue;
    }
    bool putBack = true;
    for (std::size_t j = i + 1; j-- > 0;) {
      if (outcomes[j].before && !steps.PutBack(*outcomes[j].path, *outcomes[j].before)) {
        putBack = false;
        break;
      }
    }
    if (putBack && !marked) steps.files.Remove(unfinished);
    removeWorking();
    return false;
  }
  // Left behind, the marker only makes the next start compare the table with the report.
  steps.files.Remove(unfinished);
  return true;
}

void Unsaved(Context& cx, std::vector<std::string> UnsavedRecords::* list, const std::string& reason) {
  UnsavedRecords& unsaved = cx.run.StatisticsFailure;
  if (unsaved.reason.empty()) {
    unsaved.student = cx.CurrentStudent;
    unsaved.reason = reason;
  }
  (unsaved.*list).push_back(cx.run.ActivityName);
}

// Damage that the new record leaves as it is: told at the end of the run, once a session.
void TellDamage(Context& cx, const std::string& path, std::optional<std::size_t> line) {
  if (!line || !cx.settingsFile.reportedFaults.insert(path + "\n" + kDamagedFault).second) return;
  cx.run.StatisticsFailure.student = cx.CurrentStudent;
  cx.run.StatisticsFailure.damaged.push_back(DamagedLineText(path, *line));
}

void LogRecord(const Context& cx, const std::string& what, const std::string& reason,
               LogLevel level = LogLevel::Error) {
  cx.platform.log->Write(level, "the record of the activity \"" + cx.run.ActivityName + "\" for " +
                                              cx.CurrentStudent + " " + what + " (" + reason + ").");
}

void LogTableNotBroughtUp(const Context& cx, const std::string& student, const std::string& reason) {
  cx.platform.log->Write(LogLevel::Error,
                         "the table of " + student + " could not be brought up to its report (" + reason + ").");
}

// After a failed write the teacher is told what the files hold: the record put back out of
// both files is not saved; one that the report kept is brought into the table by the next
// write; one that is in both after all is saved.
void TellFailure(Context& cx, Files& files, const StudentFiles& f, const Pair& before, const Pair& after,
                 const std::string& reason) {
  Steps reading(files);
  Pair now;
  if (!reading.ReadPair(f, now)) {
    LogRecord(cx, "may not have been saved; the files could not be read back", reason);
    Unsaved(cx, &UnsavedRecords::unknown, reason);
  } else if (now.report == after.report && now.table == after.table) {
    LogRecord(cx, "was saved, but", reason, LogLevel::Warning);
  } else if (now.report == after.report && now.table == before.table) {
    LogRecord(cx, "was saved in the report only", reason);
    Unsaved(cx, &UnsavedRecords::reportOnly, reason);
  } else if (now.report == before.report && now.table == before.table) {
    LogRecord(cx, "could not be saved", reason);
    Unsaved(cx, &UnsavedRecords::notSaved, reason);
  } else {
    LogRecord(cx, "may not have been saved; the files changed meanwhile", reason);
    Unsaved(cx, &UnsavedRecords::unknown, reason);
  }
}

std::vector<std::string> TableRows(const std::string& tableBytes) {
  const std::vector<std::string> table = SplitLines(tableBytes);
  return {table.begin() + static_cast<std::ptrdiff_t>(std::min(table.size(), kTableHeadingLines)), table.end()};
}

// A student's activity names, each once in the order first met, with their number of
// records; the first few only.
std::string Listed(const std::vector<std::string>& activities) {
  constexpr std::size_t kNamed = 6;
  std::vector<std::pair<std::string, int>> counted;
  for (const std::string& activity : activities) {
    const auto it = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == activity; });
    if (it == counted.end()) {
      counted.emplace_back(activity, 1);
    } else {
      ++it->second;
    }
  }
  std::string text;
  for (std::size_t i = 0; i < std::min(counted.size(), kNamed); ++i) {
    if (i > 0) text += ", ";
    text += "\"" + counted[i].first + "\"";
    if (counted[i].second > 1) text += Fill(Translate("Statistics", " (%1 records)"), {std::to_string(counted[i].second)});
  }
  if (counted.size() > kNamed) {
    text += Fill(Translate("Statistics", " and %1 more activities"), {std::to_string(counted.size() - kNamed)});
  }
  return text + ".";
}

}  // namespace

std::string UnsavedRecordsMessage(const UnsavedRecords& unsaved) {
  if (unsaved.empty()) return {};
  std::string damage;
  for (const std::string& line : unsaved.damaged) damage += (damage.empty() ? "" : "\n") + line;
  const std::size_t records = unsaved.notSaved.size() + unsaved.reportOnly.size() + unsaved.unknown.size();
  std::string text;
  if (records == 0) {
    // The records themselves are all saved: only the press log, or damage found on the way.
    if (unsaved.pressesNotLogged.empty()) return damage + Translate("Statistics", "\n\nThe records are kept as they are.");
    return Fill(Translate("Statistics", "The presses of %1 could not be added to the press log (%2).\n\nNot added: %3"),
                {unsaved.student, unsaved.reason, Listed(unsaved.pressesNotLogged)}) +
           (damage.empty() ? "" : "\n\n" + damage) + Translate("Statistics", "\n\nThe records and the earlier presses are kept.");
  }
  text = records == 1 ? Fill(Translate("Statistics", "One record for %1 was not saved as it should be (%2)."),
                             {unsaved.student, unsaved.reason})
                      : Fill(Translate("Statistics", "%1 records for %2 were not saved as they should be (%3)."),
                             {std::to_string(records), unsaved.student, unsaved.reason});
  const auto add = [&text](const char* heading, const std::vector<std::string>& activities) {
    if (!activities.empty()) text += Fill(Translate("Statistics", heading), {Listed(activities)});
  };
  add(PV_TEXT("Statistics", "\n\nNot saved: %1"), unsaved.notSaved);
  add(PV_TEXT("Statistics", "\n\nIn the report, not yet in the table (the table gets them with the next record): %1"),
      unsaved.reportOnly);
  add(PV_TEXT("Statistics", "\n\nPerhaps not saved (the files could not be read back): %1"), unsaved.unknown);
  add(PV_TEXT("Statistics", "\n\nPresses not added to the press log: %1"), unsaved.pressesNotLogged);
  if (!damage.empty()) text += "\n\n" + damage;
  return text + Translate("Statistics", "\n\nThe earlier records are kept.");
}

void WriteActivityStatistics(Context& cx) {
  // The presses first: the log has a line for every press, also of an activity that leaves
  // no record.
  AppendActivityPresses(cx);
  const std::string& student = cx.CurrentStudent;
  if (student == kTeacher) return;
  if (cx.run.LeftPresses == 0 && cx.run.RightPresses == 0) return;
  const std::optional<StudentFiles> f = StudentFiles::For(cx, student);
  if (!f) {
    const std::string reason = "the name cannot be used as a file name";
    LogRecord(cx, "could not be saved", reason);
    Unsaved(cx, &UnsavedRecords::notSaved, reason);
    return;
  }
  Files& files = *cx.platform.files;

  // 0. The student's lock, held to the end: another computer on a shared data folder may be
  // adding its own record, which is then already in what is read here.
  const LockResult lock = LockStudent(cx, student);
  if (!lock.Had()) {
    LogRecord(cx, "could not be saved", lock.error);
    Unsaved(cx, &UnsavedRecords::notSaved, lock.error);
    return;
  }

  // 1. What the files hold now.
  Steps steps(files);
  Pair before;
  if (!steps.ReadPair(*f, before)) {
    LogRecord(cx, "could not be saved", steps.Error());
    Unsaved(cx, &UnsavedRecords::notSaved, steps.Error());
    return;
  }
  const bool interrupted = WriteWasInterrupted(files, *f);
  if (interrupted && !KeepInterruptionKnown(steps, *f)) {
    LogRecord(cx, "could not be saved", steps.Error());
    Unsaved(cx, &UnsavedRecords::notSaved, steps.Error());
    return;
  }
  RemoveWorkingCopies(files, *f);

  // 2. The new files: the record in front of the report and of the table's rows, where the
  // table first gets back any of the report's records that a stopped write kept from it.
  const StatisticsRecord record = MakeRecord(cx);
  const std::vector<std::string> oldReport = SplitLines(before.report.bytes);
  std::vector<std::string> oldRows = TableRows(before.table.bytes);
  if (interrupted) oldRows = Concatenated(RowsMissingFromTable(oldReport, oldRows), oldRows);
  const Pair after{{true, JoinCrlfLines(Concatenated(ReportLines(record), oldReport))},
                   {true, JoinCrlfLines(Concatenated(TableHeading(student), Concatenated({TableRow(record)}, oldRows)))}};
  // Lines numbered as the files hold them once this record is in.
  TellDamage(cx, f->report, FirstDamagedReportLine(after.report.bytes));
  TellDamage(cx, f->table, FirstDamagedTableLine(after.table.bytes));

  // 3. Written beside the old ones and put in their places: the copies of the previous
  // files first, the report before the table.
  const std::vector<Outcome> outcomes = {
      {&f->previousReport, before.report.exists, JoinCrlfLines(oldReport)},
      {&f->previousRows, before.table.exists, JoinCrlfLines(oldRows)},
      {&f->report, true, after.report.bytes, &before.report},
      {&f->table, true, after.table.bytes, &before.table},
  };
  if (!Apply(steps, outcomes, f->unfinished, interrupted)) TellFailure(cx, files, *f, before, after, steps.Error());
}

void BringTableUpToReport(Context& cx, const std::string& student) {
  if (student == kTeacher) return;
  Files& files = *cx.platform.files;
  const std::optional<StudentFiles> f = StudentFiles::For(cx, student);
  if (!f) return;
  // Not waited for: a copy of the program that holds the lock is writing, and every write
  // does this too.
  const LockResult lock = LockStudent(cx, student, 0);
  if (!lock.Had()) return;
  const bool interrupted = WriteWasInterrupted(files, *f);
  Steps steps(files);
  if (interrupted && !KeepInterruptionKnown(steps, *f)) {
    LogTableNotBroughtUp(cx, student, steps.Error());
    return;
  }
  RemoveWorkingCopies(files, *f);
  if (!interrupted) return;
  Pair now;
  if (steps.ReadPair(*f, now)) {
    const std::vector<std::string> rows = TableRows(now.table.bytes);
    const std::vector<std::string> missing = RowsMissingFromTable(SplitLines(now.report.bytes), rows);
    if (missing.empty() ||
        steps.Put(f->table, JoinCrlfLines(Concatenated(TableHeading(student), Concatenated(missing, rows))))) {
      files.Remove(f->unfinished);
      return;
    }
  }
  LogTableNotBroughtUp(cx, student, steps.Error());
}

}  // namespace pv
