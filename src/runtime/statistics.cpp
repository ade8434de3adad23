#include "runtime/statistics.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "platform/quoting.h"
#include "runtime/statistics_text.h"
#include "platform/text_lines.h"

namespace pv {

namespace {

constexpr std::size_t kTableHeadingLines = 4;
const char* const kStagingSuffix = ".new";

struct Record {
  std::string date;
  std::string activity;
  std::string duration;
  std::string left, right, inappropriateLeft, inappropriateRight;
};

Record MakeRecord(Context& cx, const StatisticsEnvironment& environment) {
  const RunState& run = cx.run;
  const double elapsed = cx.platform.clock->MonotonicSeconds() - run.ActivityStartMonotonic;
  return {DateText(environment.localTime()), run.ActivityName, DurationText(elapsed),
          CountText(run.LeftPresses), CountText(run.RightPresses),
          CountText(run.InappropriateLeftPresses), CountText(run.InappropriateRightPresses)};
}

std::vector<std::string> ReportLines(const Record& r) {
  return {std::string(49, '='),
          r.date,
          "Activity: " + r.activity,
          "Session Time = " + r.duration,
          "Number of Left (Step) Presses: " + r.left,
          "Number of Right (Select) Presses: " + r.right,
          "Number of Inappropriate Left (Step) Presses: " + r.inappropriateLeft,
          "Number of Inappropriate Right (Select) Presses: " + r.inappropriateRight};
}

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::vector<std::string> TableHeadingAndRow(const std::string& student, const Record& r) {
  std::string headings;
  for (const char* heading : {"Activity Time", "Activity Name", "Activity Duration", "Left (Step) Presses",
                              "Right (Select) Presses", "Inappropriate Left (Step) Presses",
                              "Inappropriate Right (Select) Presses"}) {
    headings += outerQuote(heading) + ",";
  }
  std::string row;
  for (const std::string* field : {&r.date, &r.activity, &r.duration, &r.left, &r.right, &r.inappropriateLeft,
                                   &r.inappropriateRight}) {
    if (!row.empty()) row += ",";
    row += outerQuote(*field);
  }
  const std::string emptyRow = Repeat(" ,", 7);
  return {student + "," + Repeat(" ,", 6), emptyRow, headings, emptyRow, row};
}

std::vector<std::string> Concatenated(std::vector<std::string> first, const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// A student's name becomes a file name in the program folder; a name that would reach
// another folder is refused.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// One file of the new state: its new contents, or none when it must not exist. A file whose
// old contents are known is put back when a later file cannot be put in place, so that a
// record that fails is in neither the report nor the table.
struct Outcome {
  std::string path;
  bool present = false;
  std::string bytes;
  const bool* existedBefore = nullptr;
  const std::string* bytesBefore = nullptr;
};

class Writer {
 public:
  explicit Writer(FileOperations& files) : files_(files) {}

  // Writes every new file beside the old one, then puts them in place in order; stops at the
  // first failure and puts back what it had already replaced.
  bool Apply(const std::vector<Outcome>& outcomes) {
    std::vector<std::string> staged;
    for (const Outcome& o : outcomes) {
      if (!o.present) continue;
      staged.push_back(o.path + kStagingSuffix);
      if (!Check(files_.WriteDurably(staged.back(), o.bytes))) return Abandon(staged, {});
    }
    std::vector<const Outcome*> applied;
    for (const Outcome& o : outcomes) {
      if (!Check(o.present ? files_.Replace(o.path + kStagingSuffix, o.path) : files_.Remove(o.path))) {
        return Abandon(staged, applied);
      }
      applied.push_back(&o);
    }
    return true;
  }

  bool Check(const FileStatus& status) {
    if (!status.Ok() && error_.empty()) error_ = status.error;
    return status.Ok();
  }

  const std::string& Error() const { return error_; }

 private:
  bool Abandon(const std::vector<std::string>& staged, const std::vector<const Outcome*>& applied) {
    for (const Outcome* o : applied) {
      if (!o->bytesBefore) continue;
      const std::string staging = o->path + kStagingSuffix;
      if (!*o->existedBefore) {
        files_.Remove(o->path);
      } else if (files_.WriteDurably(staging, *o->bytesBefore).Ok()) {
        files_.Replace(staging, o->path);
      }
    }
    for (const std::string& path : staged) files_.Remove(path);
    return false;
  }

  FileOperations& files_;
  std::string error_;
};

void ReportFailure(Context& cx, const std::string& reason) {
  const std::string message = "The record of the activity \"" + cx.run.ActivityName + "\" for " +
                              cx.CurrentStudent + " could not be saved (" + reason +
                              "). The earlier records are kept.";
  std::cerr << "parvendal: " << message << std::endl;
  if (cx.run.StatisticsFailure.empty()) cx.run.StatisticsFailure = message;
}

}  // namespace

void WriteActivityStatistics(Context& cx) { WriteActivityStatistics(cx, StatisticsEnvironment{}); }

void WriteActivityStatistics(Context& cx, const StatisticsEnvironment& environment) {
  const std::string& student = cx.CurrentStudent;
  if (student == kTeacher) return;
  if (cx.run.LeftPresses == 0 && cx.run.RightPresses == 0) return;
  if (!IsPlainFileName(student)) {
    ReportFailure(cx, "the name cannot be used as a file name");
    return;
  }
  const Record record = MakeRecord(cx, environment);
  const std::string base = cx.InProgramFolder(student);

  Writer writer(*environment.files);
  bool reportExists = false, tableExists = false;
  std::string oldReportBytes, oldTableBytes;
  FileOperations& files = *environment.files;
  if (!writer.Check(files.Read(base + ".sta", reportExists, oldReportBytes)) ||
      !writer.Check(files.Read(base + ".csv", tableExists, oldTableBytes))) {
    ReportFailure(cx, writer.Error());
    return;
  }
  const std::vector<std::string> oldReport = SplitLines(oldReportBytes);
  const std::vector<std::string> oldTable = SplitLines(oldTableBytes);
  const std::vector<std::string> oldRows(oldTable.begin() + std::min(oldTable.size(), kTableHeadingLines),
                                         oldTable.end());

  const std::vector<Outcome> outcomes = {
      {base + ".tmp", reportExists, JoinCrlfLines(oldReport)},
      {base + ".tcv", tableExists, JoinCrlfLines(oldRows)},
      {base + ".sta", true, JoinCrlfLines(Concatenated(ReportLines(record), oldReport)), &reportExists,
       &oldReportBytes},
      {base + ".csv", true, JoinCrlfLines(Concatenated(TableHeadingAndRow(student, record), oldRows)),
       &tableExists, &oldTableBytes},
  };
  if (!writer.Apply(outcomes)) ReportFailure(cx, writer.Error());
}

}  // namespace pv
