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

struct ProgramStopped {};

enum class Fault {
  Before,  // the operation fails before it takes effect (a write leaves half its bytes)
  After,   // the operation takes effect, then reports a failure (a sync that failed)
  Stop,    // the program is killed in the operation, before it takes effect
};

// The real file operations, except that the operation numbered `failAt` fails as `fault`
// says. With `onward`, every change from then on fails too (a folder that turned read-only);
// reading still works.
class FaultyFiles : public FileOperations {
 public:
  int failAt = -1;
  Fault fault = Fault::Before;
  bool onward = false;
  int count = 0;

  FileStatus Read(const std::string& path, std::size_t limit, bool& exists, std::string& bytes) override {
    if (Hit(false)) return Fail([&] { return real_.Read(path, limit, exists, bytes); });
    return real_.Read(path, limit, exists, bytes);
  }
  FileStatus WriteDurably(const std::string& path, const std::string& bytes) override {
    if (Hit(true)) {
      if (fault != Fault::After) std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
      return Fail([&] { return real_.WriteDurably(path, bytes); });
    }
    return real_.WriteDurably(path, bytes);
  }
  FileStatus Replace(const std::string& from, const std::string& to) override {
    if (Hit(true)) return Fail([&] { return real_.Replace(from, to); });
    return real_.Replace(from, to);
  }
  FileStatus Remove(const std::string& path) override {
    if (Hit(true)) return Fail([&] { return real_.Remove(path); });
    return real_.Remove(path);
  }

 private:
  bool Hit(bool changes) {
    const int n = count++;
    return n == failAt || (onward && changes && failAt >= 0 && n > failAt);
  }
  template <typename Operation>
  FileStatus Fail(Operation operation) {
    if (fault == Fault::Stop) throw ProgramStopped{};
    if (fault == Fault::After) operation();
    return {"injected failure"};
  }
  FileOperations& real_ = SystemFileOperations();
};

struct Files {
  std::string report, table;
  friend bool operator==(const Files&, const Files&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Files& f) {
    return out << "report:\n" << f.report << "table:\n" << f.table;
  }
};

class Student {
 public:
  Student() {
    h.clock.SetStep(0);
    h.cx.CurrentStudent = "Ben";
    environment.localTime = [] { return LocalDateTime{2024, 5, 6, 9, 41}; };
  }
  void Play(const std::string& title, FileOperations& files) {
    BeginActivityRecord(h.cx, title);
    h.clock.Advance(42);
    h.cx.run.LeftPresses = 4;
    h.cx.run.RightPresses = 2;
    StatisticsEnvironment faulty = environment;
    faulty.files = &files;
    WriteActivityStatistics(h.cx, faulty);
  }
  void Play(const std::string& title) { Play(title, SystemFileOperations()); }
  void PlayAll(const std::vector<std::string>& titles) {
    for (const std::string& title : titles) Play(title);
  }
  Files Now() const { return {h.Read("Ben.sta"), h.Read("Ben.csv")}; }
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
  StatisticsEnvironment environment;
};

// The files of a student who played the activities in this order and lost nothing.
Files Played(const std::vector<std::string>& titles) {
  Student s;
  s.PlayAll(titles);
  return s.Now();
}

// Plays "First" and "Second", then "Third" over the faulty files; a stop ends the write.
void PlayThirdOver(Student& s, FaultyFiles& faulty) {
  s.PlayAll({"First", "Second"});
  try {
    s.Play("Third", faulty);
  } catch (const ProgramStopped&) {
    EXPECT_EQ(faulty.fault, Fault::Stop);
  }
}

int OperationsOfAWrite() {
  Student s;
  FaultyFiles counting;
  PlayThirdOver(s, counting);
  EXPECT_GE(counting.count, 10);  // two reads, four writes, four renames
  return counting.count;
}

struct FaultCase {
  const char* name;
  Fault fault;
  bool onward;
};

class StatisticsFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StatisticsFaults, NoRecordIsLostTheFilesAgreeAgainAndTheTeacherIsToldWhatTheyHold) {
  const Files before = Played({"First", "Second"});
  const Files after = Played({"First", "Second", "Third"});
  const Files thenFourth = Played({"First", "Second", "Third", "Fourth"});
  const Files thenFourthWithoutThird = Played({"First", "Second", "Fourth"});
  const int operations = OperationsOfAWrite();

  for (int failAt = 0; failAt < operations; ++failAt) {
    SCOPED_TRACE("operation " + std::to_string(failAt));
    Student s;
    FaultyFiles faulty;
    faulty.failAt = failAt;
    faulty.fault = GetParam().fault;
    faulty.onward = GetParam().onward;
    PlayThirdOver(s, faulty);

    const Files now = s.Now();
    EXPECT_TRUE(now.report == before.report || now.report == after.report) << now;
    EXPECT_TRUE(now.table == before.table || now.table == after.table) << now;
    if (faulty.fault != Fault::Stop) {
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
      if (!faulty.onward) {
        EXPECT_EQ(s.WorkingCopies(), std::vector<std::string>{});
      }
    }

    // The next activity is recorded beneath everything that was there, and the table has
    // every record the report has.
    s.Play("Fourth");
    const Files next = s.Now();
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
                         ::testing::Values(FaultCase{"FailsBeforeItActs", Fault::Before, false},
                                           FaultCase{"FailsAfterItActed", Fault::After, false},
                                           FaultCase{"FolderTurnsReadOnly", Fault::Before, true},
                                           FaultCase{"FolderTurnsReadOnlyAfterAnAct", Fault::After, true},
                                           FaultCase{"ProgramStops", Fault::Stop, false}),
                         [](const auto& info) { return info.param.name; });

TEST(StatisticsAfterAStop, TheNextStartBringsTheTableUpToTheReport) {
  const Files after = Played({"First", "Second", "Third"});
  const Files before = Played({"First", "Second"});
  const int operations = OperationsOfAWrite();
  for (int failAt = 0; failAt < operations; ++failAt) {
    SCOPED_TRACE("stopped at operation " + std::to_string(failAt));
    Student s;
    FaultyFiles faulty;
    faulty.failAt = failAt;
    faulty.fault = Fault::Stop;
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
    const Files left = s.Now();

    BringTableUpToReport(s.h.cx, "Ben");
    EXPECT_EQ(s.Now(), left);
    EXPECT_EQ(fs::exists(table), !c.kept.empty()) << "no table until the next record";

    // The next record starts the table again, above whatever rows the teacher kept.
    s.Play("Fourth");
    std::vector<std::string> tablePlayed = c.kept;
    tablePlayed.push_back("Fourth");
    EXPECT_EQ(s.Now(), (Files{Played({"First", "Second", "Third", "Fourth"}).report, Played(tablePlayed).table}));
  }
}

// The activities of six lost records, as in a read-only folder: every one is named.
TEST(StatisticsFailure, EveryLostRecordIsToldAtTheEndOfTheRun) {
  Student s;
  FaultyFiles readOnly;
  readOnly.failAt = 0;
  readOnly.onward = true;
  const std::vector<std::string> titles = {"Soccer", "Bowling", "Billiards", "Soccer", "Pinball", "Rocket"};
  for (const std::string& title : titles) s.Play(title, readOnly);
  EXPECT_EQ(s.h.cx.run.StatisticsFailure.notSaved, titles);
  const std::string message = UnsavedRecordsMessage(s.h.cx.run.StatisticsFailure);
  for (const std::string& title : titles) EXPECT_NE(message.find("\"" + title + "\""), std::string::npos) << message;
  EXPECT_NE(message.find("6"), std::string::npos) << message;
  EXPECT_NE(message.find("Ben"), std::string::npos) << message;
  EXPECT_EQ(s.Now(), Files{});
}

TEST(StatisticsFailure, ManyLostRecordsAreCountedWithTheFirstFewNamed) {
  Student s;
  FaultyFiles readOnly;
  readOnly.failAt = 0;
  readOnly.onward = true;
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
