// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics writer over a file system in memory where any step may fail, before or
// after it takes effect, or the program may stop in it. The input is a script: records
// written and program starts, each over a plan that gives every file operation its fate.
// After every step no file is half-written, every earlier record is kept, the table is never
// ahead of the report, and what the teacher is told is what the files hold; once the faults
// are over, the next record leaves the report and the table in agreement.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "state/context.h"

namespace {

const std::string kFolder = "/fuzz";
const char* const kActivities[] = {"Soccer", "Bowling", "Make a Face, with Choices",
                                   "Level 1: Ball Falling - Dog Barking", "Pinball", "Rocket", "Pizza",
                                   "Setting the Table"};
constexpr int kMostSteps = 24;

struct Stopped {};

class Script {
 public:
  Script(const std::uint8_t* data, std::size_t size) : at_(data), end_(data + size) {}
  bool Empty() const { return at_ == end_; }
  std::uint8_t Byte() { return Empty() ? 0 : *at_++; }
  // Two bytes of length, then that many bytes.
  std::string Blob() {
    std::size_t n = Byte();
    n = n * 256 + Byte();
    std::string text;
    while (n-- > 0 && !Empty()) text.push_back(static_cast<char>(Byte()));
    return text;
  }

 private:
  const std::uint8_t* at_;
  const std::uint8_t* end_;
};

enum class Fate { Ok, FailBefore, FailAfter, Stop };

// Files in memory. While `plan` is set, each operation takes one byte of it for its fate.
// A stopped write leaves half of its bytes; every other operation stops before it acts.
class MemoryFiles : public pv::Files {
 public:
  std::map<std::string, std::string> files;
  Script* plan = nullptr;

  pv::FileStatus Read(const std::string& path, std::size_t, bool& exists, std::string& bytes) override {
    const Fate fate = Acting();
    exists = false;
    bytes.clear();
    if (fate == Fate::FailBefore) return Failed();
    const auto it = files.find(path);
    if (it != files.end()) {
      exists = true;
      bytes = it->second;
    }
    return fate == Fate::FailAfter ? Failed() : pv::FileStatus{};
  }
  pv::FileStatus WriteDurably(const std::string& path, const std::string& bytes) override {
    const Fate fate = Next();
    files[path] = fate == Fate::Ok || fate == Fate::FailAfter ? bytes : bytes.substr(0, bytes.size() / 2);
    if (fate == Fate::Stop) throw Stopped{};
    return fate == Fate::Ok ? pv::FileStatus{} : Failed();
  }
  pv::FileStatus Replace(const std::string& from, const std::string& to) override {
    const Fate fate = Acting();
    if (fate == Fate::FailBefore) return Failed();
    const auto it = files.find(from);
    if (it == files.end()) return {"no such file " + from};
    files[to] = it->second;
    files.erase(from);
    return fate == Fate::FailAfter ? Failed() : pv::FileStatus{};
  }
  pv::FileStatus Remove(const std::string& path) override {
    const Fate fate = Acting();
    if (fate == Fate::FailBefore) return Failed();
    files.erase(path);
    return fate == Fate::FailAfter ? Failed() : pv::FileStatus{};
  }
  // The writer needs no more than the above; the rest is what an empty folder would say.
  pv::FileStatus AppendLines(const std::string& path, const std::string&, const std::string&,
                             const std::string&) override {
    return {"Cannot append to " + path + ": not kept in memory"};
  }
  pv::FileStatus List(const std::string&, std::vector<pv::FolderEntry>& entries) override {
    entries.clear();
    return {};
  }
  pv::FileKind Kind(const std::string& path, pv::Links) override {
    return files.contains(path) ? pv::FileKind::Regular : pv::FileKind::Missing;
  }
  pv::FileStatus ReadBeginning(const std::string& path, std::size_t count, bool& exists, std::string& bytes) override {
    const pv::FileStatus read = Read(path, count, exists, bytes);
    bytes.resize(std::min(bytes.size(), count));
    return read;
  }
  pv::FileStatus MakeFolders(const std::string&) override { return {}; }
  pv::FileStatus MakeFolder(const std::string&) override { return {}; }
  pv::FileStatus RemoveAll(const std::string& path) override { return Remove(path); }
  pv::FileStatus EnterFolder(const std::string&) override { return {}; }
  std::size_t LongestName(const std::string&) override { return 255; }

  std::string Bytes(const std::string& name) const {
    const auto it = files.find(kFolder + "/" + name);
    return it == files.end() ? std::string() : it->second;
  }

 private:
  Fate Next() {
    const std::uint8_t b = plan ? plan->Byte() : 0;
    if (b < 0xc0) return Fate::Ok;
    const Fate fates[] = {Fate::Ok, Fate::FailBefore, Fate::FailAfter, Fate::Stop};
    return fates[b & 3];
  }
  Fate Acting() {
    const Fate fate = Next();
    if (fate == Fate::Stop) throw Stopped{};
    return fate;
  }
  static pv::FileStatus Failed() { return {"injected failure"}; }
};

struct SteadyClock : pv::Clock {
  double now = 0;
  double SecondsSinceMidnight() override { return now; }
  pv::LocalDateTime LocalTime() override { return {2024, 5, 6, 9, 41}; }
  double MonotonicSeconds() override { return now += 7; }
  void Sleep(double) override {}
};

void Require(bool condition) {
  if (!condition) std::abort();
}

using Names = std::vector<std::string>;

bool EndsWith(const Names& whole, const Names& tail) {
  return whole.size() >= tail.size() &&
         std::equal(tail.begin(), tail.end(), whole.end() - static_cast<std::ptrdiff_t>(tail.size()));
}

Names With(const std::string& first, Names rest) {
  rest.insert(rest.begin(), first);
  return rest;
}

Names TableRows(const std::string& table) {
  const Names lines = pv::SplitLines(table);
  return {lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(lines.size(), 4)), lines.end()};
}

// The activities of a report as the program writes it, newest first; none when it is not.
std::optional<Names> ReportedActivities(const std::string& report) {
  const Names lines = pv::SplitLines(report);
  if (lines.size() % 8 != 0) return std::nullopt;
  Names names;
  for (std::size_t i = 0; i < lines.size(); i += 8) {
    if (lines[i] != std::string(49, '=') || lines[i + 2].rfind("Activity: ", 0) != 0) return std::nullopt;
    names.push_back(lines[i + 2].substr(10));
  }
  return names;
}

// The activities of a table as the program writes it, newest first; none when it is not.
std::optional<Names> TabledActivities(const std::string& table) {
  if (table.empty()) return Names{};
  if (pv::SplitLines(table).size() < 4) return std::nullopt;
  Names names;
  for (const std::string& row : TableRows(table)) {
    const std::size_t start = row.find("\",\"");
    const std::size_t end = start == std::string::npos ? start : row.find("\",\"", start + 3);
    if (end == std::string::npos) return std::nullopt;
    names.push_back(row.substr(start + 3, end - start - 3));
  }
  return names;
}

struct Files {
  std::string report, table;
};

// How many records the teacher has been told of, by what the files hold.
struct Told {
  std::size_t notSaved, reportOnly, unknown;
  static Told Of(const pv::Context& cx) {
    const pv::UnsavedRecords& u = cx.run.StatisticsFailure;
    return {u.notSaved.size(), u.reportOnly.size(), u.unknown.size()};
  }
};

struct Run {
  MemoryFiles memory;
  SteadyClock clock;
  pv::Context cx;

  Run() {
    cx.platform.clock = &clock;
    cx.platform.files = &memory;
    cx.DataFolder = kFolder;
    cx.CurrentStudent = "Ben";
  }
  Files Now() const { return {memory.Bytes("Ben.sta"), memory.Bytes("Ben.csv")}; }

  // Writes one record, or brings the table up to the report as at a start; false when the
  // program stopped in it.
  bool Step(const std::string* activity, int left, Script* plan) {
    memory.plan = plan;
    bool finished = true;
    try {
      if (activity) {
        pv::BeginActivityRecord(cx, *activity);
        cx.run.LeftPresses = static_cast<std::int16_t>(left);
        cx.run.RightPresses = 1;
        pv::WriteActivityStatistics(cx);
      } else {
        pv::BringTableUpToReport(cx, "Ben");
      }
    } catch (const Stopped&) {
      finished = false;
    }
    memory.plan = nullptr;
    return finished;
  }
};

// What holds for any files, also ones made by hand: the report keeps every earlier line and
// gains one whole record at the most; the table keeps every earlier row.
void CheckKept(const Files& before, const Files& now) {
  const Names oldReport = pv::SplitLines(before.report), newReport = pv::SplitLines(now.report);
  Require(now.report == before.report || newReport == oldReport ||
          (newReport.size() == oldReport.size() + 8 && EndsWith(newReport, oldReport)));
  Require(now.table == before.table || EndsWith(TableRows(now.table), TableRows(before.table)));
}

// What holds for files the program wrote from the start.
void CheckStep(const Files& before, const Files& now, const std::string* activity, bool finished, Told toldBefore,
               Told told) {
  const auto reported = ReportedActivities(before.report), tabled = TabledActivities(before.table);
  const auto reportedNow = ReportedActivities(now.report), tabledNow = TabledActivities(now.table);
  Require(reported && tabled && reportedNow && tabledNow);  // nothing half-written
  Require(EndsWith(*reportedNow, *tabledNow));              // the table is never ahead
  if (!activity) {
    Require(*reportedNow == *reported);
    Require(*tabledNow == *tabled || *tabledNow == *reported);
    return;
  }
  const Names added = With(*activity, *reported);
  Require(*reportedNow == *reported || *reportedNow == added);
  Require(*tabledNow == *tabled || *tabledNow == added);
  if (!finished) return;
  if (told.notSaved > toldBefore.notSaved) {
    Require(*reportedNow == *reported && *tabledNow == *tabled);
  } else if (told.reportOnly > toldBefore.reportOnly) {
    Require(*reportedNow == added && *tabledNow == *tabled);
  } else if (told.unknown == toldBefore.unknown) {
    Require(*reportedNow == added && *tabledNow == added);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::cerr.rdbuf(nullptr);  // the writer's own lines; libFuzzer writes through stdio
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Script script(data, size);
  Run run;
  const bool handMade = script.Byte() & 1;
  if (handMade) {
    run.memory.files[kFolder + "/Ben.sta"] = script.Blob();
    run.memory.files[kFolder + "/Ben.csv"] = script.Blob();
  }

  for (int step = 0; step < kMostSteps && !script.Empty(); ++step) {
    const std::uint8_t command = script.Byte();
    const std::string* activity = nullptr;
    const std::string name = kActivities[(command >> 3) % std::size(kActivities)];
    if (command % 8 != 7) activity = &name;
    const Files before = run.Now();
    const Told toldBefore = Told::Of(run.cx);
    const bool finished = run.Step(activity, command % 8, &script);
    CheckKept(before, run.Now());
    if (!handMade) CheckStep(before, run.Now(), activity, finished, toldBefore, Told::Of(run.cx));
  }

  // With the faults over, the next record leaves the report and the table in agreement and
  // no working copy behind (only the student's four files); the message about what was lost
  // stays short.
  const auto reported = ReportedActivities(run.Now().report);
  const std::string last = "Last";
  Require(run.Step(&last, 1, nullptr));
  if (!handMade) {
    const Names all = With(last, *reported);
    Require(*ReportedActivities(run.Now().report) == all && *TabledActivities(run.Now().table) == all);
    for (const auto& entry : run.memory.files) {
      const std::string& path = entry.first;
      Require(path == kFolder + "/Ben.sta" || path == kFolder + "/Ben.csv" || path == kFolder + "/Ben.tmp" ||
              path == kFolder + "/Ben.tcv");
    }
  }
  Require(pv::UnsavedRecordsMessage(run.cx.run.StatisticsFailure).size() < 2048);
  return 0;
}
