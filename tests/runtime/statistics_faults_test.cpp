// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics writer under failing file operations: whichever operation fails, before or
// after it took effect, or wherever the program stops, no earlier record is lost, no file is
// left half-written, the report and the table agree again by the next write or start, and
// what the teacher is told is what the files hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "support/harness.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

using test::FakeFiles;
using test::Injected;
using test::ProgramStopped;

struct ReportAndTable {
  std::string report, table;
  friend bool operator==(const ReportAndTable&, const ReportAndTable&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ReportAndTable& f) {
    return out << "report:\n" << f.report << "table:\n" << f.table;
  }
};

class Student {
 public:
  Student() {
    h.clock.SetStep(0);
    h.cx.CurrentStudent = "Ben";
    h.clock.localTime = {2024, 5, 6, 9, 41};
  }
  void Play(const std::string& title, Files& files) {
    BeginActivityRecord(h.cx, title);
    h.clock.Advance(42);
    h.cx.run.LeftPresses = 4;
    h.cx.run.RightPresses = 2;
    h.cx.platform.files = &files;
    WriteActivityStatistics(h.cx);
    h.cx.platform.files = &h.files;
  }
  void Play(const std::string& title) { Play(title, h.files); }
  void PlayAll(const std::vector<std::string>& titles) {
    for (const std::string& title : titles) Play(title);
  }
  ReportAndTable Now() const { return {h.Read("Ben.sta"), h.Read("Ben.csv")}; }
  // The marker of a write that was putting the report and the table in place.
  bool Unfinished() const { return fs::exists(h.folder / "Ben.writing"); }
  std::vector<std::string> WorkingCopies() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(h.folder)) {
      if (entry.path().extension() == ".new") found.push_back(entry.path().filename().string());
    }
    return found;
  }

  test::Harness h;
};

// The files of a student who played the activities in this order and lost nothing.
ReportAndTable Played(const std::vector<std::string>& titles) {
  Student s;
  s.PlayAll(titles);
  return s.Now();
}

// Plays "First" and "Second", then "Third" over the faulty files; a stop ends the write.
void PlayThirdOver(Student& s, FakeFiles& faulty) {
  s.PlayAll({"First", "Second"});
  try {
    s.Play("Third", faulty);
  } catch (const ProgramStopped&) {
    s.h.cx.platform.files = &s.h.files;
    EXPECT_EQ(faulty.how, Injected::Stop);
  }
}

int OperationsOfAWrite() {
  Student s;
  FakeFiles counting;
  PlayThirdOver(s, counting);
  EXPECT_GE(counting.Count(), 10);  // two reads, four writes, four renames
  return counting.Count();
}

struct FaultCase {
  const char* name;
  Injected fault;
  bool onward;
};

class StatisticsFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StatisticsFaults, NoRecordIsLostTheFilesAgreeAgainAndTheTeacherIsToldWhatTheyHold) {
  const ReportAndTable before = Played({"First", "Second"});
  const ReportAndTable after = Played({"First", "Second", "Third"});
  const ReportAndTable thenFourth = Played({"First", "Second", "Third", "Fourth"});
  const ReportAndTable thenFourthWithoutThird = Played({"First", "Second", "Fourth"});
  const int operations = OperationsOfAWrite();

  for (int failAt = 0; failAt < operations; ++failAt) {
    SCOPED_TRACE("operation " + std::to_string(failAt));
    Student s;
    FakeFiles faulty;
    faulty.FailAt(failAt, GetParam().fault, GetParam().onward);
    PlayThirdOver(s, faulty);

    const ReportAndTable now = s.Now();
    EXPECT_TRUE(now.report == before.report || now.report == after.report) << now;
    EXPECT_TRUE(now.table == before.table || now.table == after.table) << now;
    if (GetParam().fault != Injected::Stop) {
      const UnsavedRecords& told = s.h.cx.run.StatisticsFailure;
      const std::vector<std::string> third = {"Third"};
      if (told.empty()) {
        EXPECT_EQ(now, after) << "nothing told: the record is saved";
      } else if (told.notSaved == third) {
        EXPECT_EQ(now, before) << "told it was not saved: it is in neither file";
      } else if (told.reportOnly == third) {
        EXPECT_EQ(now.report, after.report);
        EXPECT_EQ(now.table, before.table);
        EXPECT_TRUE(s.Unfinished()) << "the next write or start must know the table is behind";
      } else {
        ADD_FAILURE() << UnsavedRecordsMessage(told);
      }
      if (!GetParam().onward) {
        EXPECT_EQ(s.WorkingCopies(), std::vector<std::string>{});
      }
    }

    // The next activity is recorded beneath everything that was there, and the table has
    // every record the report has.
    s.Play("Fourth");
    const ReportAndTable next = s.Now();
    if (now.report == after.report) {
      EXPECT_EQ(next, thenFourth);
    } else {
      EXPECT_EQ(next, thenFourthWithoutThird);
    }
    EXPECT_EQ(s.WorkingCopies(), std::vector<std::string>{});
    EXPECT_FALSE(s.Unfinished());
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, StatisticsFaults,
                         ::testing::Values(FaultCase{"FailsBeforeItActs", Injected::Before, false},
                                           FaultCase{"FailsAfterItActed", Injected::After, false},
                                           FaultCase{"FolderTurnsReadOnly", Injected::Before, true},
                                           FaultCase{"FolderTurnsReadOnlyAfterAnAct", Injected::After, true},
                                           FaultCase{"ProgramStops", Injected::Stop, false}),
                         [](const auto& info) { return info.param.name; });

TEST(StatisticsAfterAStop, TheNextStartBringsTheTableUpToTheReport) {
  const ReportAndTable after = Played({"First", "Second", "Third"});
  const ReportAndTable before = Played({"First", "Second"});
  const int operations = OperationsOfAWrite();
  for (int failAt = 0; failAt < operations; ++failAt) {
    SCOPED_TRACE("stopped at operation " + std::to_string(failAt));
    Student s;
    FakeFiles faulty;
    faulty.FailAt(failAt, Injected::Stop);
    PlayThirdOver(s, faulty);
    const bool reported = s.Now().report == after.report;

    BringTableUpToReport(s.h.cx, "Ben");
    EXPECT_EQ(s.Now(), reported ? after : before);
    EXPECT_EQ(s.WorkingCopies(), std::vector<std::string>{});
    EXPECT_FALSE(s.Unfinished());
  }
}

// What the teacher did to the table stays done: only a stopped write brings records back.
TEST(StatisticsAsTheTeacherLeftThem, ADeletedOrShortenedTableIsNotRebuiltAtTheNextStart) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& table)> change;
    std::vector<std::string> kept;  // the activities whose rows the teacher kept, oldest first
  };
  const std::vector<Case> cases = {
      {"table deleted", [](const fs::path& table) { fs::remove(table); }, {}},
      {"newest row removed",
       [](const fs::path& table) {
         std::ifstream in(table, std::ios::binary);
         std::vector<std::string> lines = SplitLines({std::istreambuf_iterator<char>(in), {}});
         lines.erase(lines.begin() + 4);
         std::ofstream(table, std::ios::binary) << JoinCrlfLines(lines);
       },
       {"First", "Second"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Student s;
    s.PlayAll({"First", "Second", "Third"});
    const fs::path table = s.h.folder / "Ben.csv";
    c.change(table);
    const ReportAndTable left = s.Now();

    BringTableUpToReport(s.h.cx, "Ben");
    EXPECT_EQ(s.Now(), left);
    EXPECT_EQ(fs::exists(table), !c.kept.empty()) << "no table until the next record";

    // The next record starts the table again, above whatever rows the teacher kept.
    s.Play("Fourth");
    std::vector<std::string> tablePlayed = c.kept;
    tablePlayed.push_back("Fourth");
    EXPECT_EQ(s.Now(), (ReportAndTable{Played({"First", "Second", "Third", "Fourth"}).report, Played(tablePlayed).table}));
  }
}

// The activities of six lost records, as in a read-only folder: every one is named.
TEST(StatisticsFailure, EveryLostRecordIsToldAtTheEndOfTheRun) {
  Student s;
  FakeFiles readOnly;
  readOnly.FailAt(0, Injected::Before, true);
  const std::vector<std::string> titles = {"Soccer", "Bowling", "Billiards", "Soccer", "Pinball", "Rocket"};
  for (const std::string& title : titles) s.Play(title, readOnly);
  EXPECT_EQ(s.h.cx.run.StatisticsFailure.notSaved, titles);
  const std::string message = UnsavedRecordsMessage(s.h.cx.run.StatisticsFailure);
  for (const std::string& title : titles) EXPECT_NE(message.find("\"" + title + "\""), std::string::npos) << message;
  EXPECT_NE(message.find("6"), std::string::npos) << message;
  EXPECT_NE(message.find("Ben"), std::string::npos) << message;
  EXPECT_EQ(s.Now(), ReportAndTable{});
}

TEST(StatisticsFailure, ManyLostRecordsAreCountedWithTheFirstFewNamed) {
  Student s;
  FakeFiles readOnly;
  readOnly.FailAt(0, Injected::Before, true);
  for (int i = 1; i <= 40; ++i) s.Play("Activity " + std::to_string(i), readOnly);
  const std::string message = UnsavedRecordsMessage(s.h.cx.run.StatisticsFailure);
  EXPECT_NE(message.find("40"), std::string::npos) << message;
  EXPECT_NE(message.find("\"Activity 1\""), std::string::npos) << message;
  EXPECT_NE(message.find("\"Activity 2\""), std::string::npos) << message;
  EXPECT_EQ(message.find("\"Activity 40\""), std::string::npos) << message;
  EXPECT_LT(message.size(), 600u) << message;
}

TEST(StatisticsFailure, ANameThatWouldLeaveTheFolderIsRefused) {
  Student s;
  s.h.cx.CurrentStudent = "../Ben";
  s.Play("One");
  EXPECT_EQ(s.h.cx.run.StatisticsFailure.notSaved, std::vector<std::string>{"One"});
  EXPECT_FALSE(fs::exists(s.h.folder.parent_path() / "Ben.sta"));
}

}  // namespace
}  // namespace pv
