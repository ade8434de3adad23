// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics writer works under the student's lock: every read and change of the
// student's files is made while it is held, and a lock that another computer keeps is told
// like any other failure, the earlier records kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "support/harness.h"

namespace pv {
namespace {

// The real file operations, noting for each whether the student's lock was held.
class WatchedFiles : public FileOperations {
 public:
  WatchedFiles(const test::FakeLocks& locks, std::string lock) : locks_(locks), lock_(std::move(lock)) {}
  FileStatus Read(const std::string& path, std::size_t limit, bool& exists, std::string& bytes) override {
    Note("read " + path);
    return real_.Read(path, limit, exists, bytes);
  }
  FileStatus WriteDurably(const std::string& path, const std::string& bytes) override {
    Note("write " + path);
    return real_.WriteDurably(path, bytes);
  }
  FileStatus Replace(const std::string& from, const std::string& to) override {
    Note("replace " + to);
    return real_.Replace(from, to);
  }
  FileStatus Remove(const std::string& path) override {
    Note("remove " + path);
    return real_.Remove(path);
  }
  int operations = 0;
  std::vector<std::string> unlocked;

 private:
  void Note(const std::string& operation) {
    ++operations;
    if (!locks_.held.contains(lock_)) unlocked.push_back(operation);
  }
  const test::FakeLocks& locks_;
  std::string lock_;
  FileOperations& real_ = SystemFileOperations();
};

class StatisticsLockTest : public ::testing::Test {
 protected:
  StatisticsLockTest() {
    h.clock.SetStep(0);
    h.cx.CurrentStudent = "Ann";
    environment.localTime = [] { return LocalDateTime{2007, 3, 7, 14, 15}; };
    environment.files = &files;
  }
  void Play(const std::string& title) {
    BeginActivityRecord(h.cx, title);
    h.cx.run.LeftPresses = 2;
    WriteActivityStatistics(h.cx, environment);
  }

  test::Harness h;
  const std::string lock = (h.folder / "Ann.lock").string();
  WatchedFiles files{h.locks, lock};
  StatisticsEnvironment environment;
};

TEST_F(StatisticsLockTest, EveryReadAndChangeOfTheStudentsFilesIsMadeUnderTheStudentsLock) {
  Play("Soccer");
  Play("Bowling");
  BringTableUpToReport(h.cx, "Ann", files);
  EXPECT_GT(files.operations, 10);
  EXPECT_EQ(files.unlocked, std::vector<std::string>{});
  EXPECT_EQ(h.locks.taken, std::vector<std::string>(3, lock));
  EXPECT_TRUE(h.locks.held.empty()) << "released after each write";
}

TEST_F(StatisticsLockTest, ALockKeptByAnotherComputerIsToldAtTheEndOfTheRunWithTheEarlierRecordsKept) {
  Play("Soccer");
  const std::string report = h.Read("Ann.sta"), table = h.Read("Ann.csv");
  h.locks.keptElsewhere.insert(lock);
  files.operations = 0;
  Play("Bowling");
  const std::string logged = h.log.Text();
  EXPECT_EQ(files.operations, 0) << "nothing is touched without the lock";
  EXPECT_EQ(h.Read("Ann.sta"), report);
  EXPECT_EQ(h.Read("Ann.csv"), table);
  EXPECT_EQ(h.cx.run.StatisticsFailure.notSaved, std::vector<std::string>{"Bowling"});
  EXPECT_NE(logged.find("Bowling"), std::string::npos) << logged;
  EXPECT_EQ(h.log.Entries().back().level, LogLevel::Error);
  const std::string told = UnsavedRecordsMessage(h.cx.run.StatisticsFailure);
  EXPECT_NE(told.find("Not saved: \"Bowling\"."), std::string::npos) << told;
  EXPECT_NE(told.find("still in use by another copy of the program"), std::string::npos) << told;
  EXPECT_NE(told.find("The earlier records are kept."), std::string::npos) << told;

  h.locks.keptElsewhere.clear();
  Play("Pinball");
  EXPECT_EQ(h.cx.run.StatisticsFailure.notSaved, std::vector<std::string>{"Bowling"}) << "nothing more is told";
  const std::string now = h.Read("Ann.sta");
  EXPECT_LT(now.find("Pinball"), now.find("Soccer"));
  EXPECT_EQ(now.find("Bowling"), std::string::npos);
}

}  // namespace
}  // namespace pv
