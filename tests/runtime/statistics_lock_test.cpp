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

class StatisticsLockTest : public ::testing::Test {
 protected:
  StatisticsLockTest() {
    h.clock.SetStep(0);
    h.cx.CurrentStudent = "Ann";
    h.clock.localTime = {2007, 3, 7, 14, 15};
    // Each file operation is noted, with whether the student's lock was held.
    h.files.watch = [this](test::FileStep, const std::string& path) {
      ++operations;
      if (!h.locks.held.contains(lock)) unlocked.push_back(path);
    };
  }
  void Play(const std::string& title) {
    BeginActivityRecord(h.cx, title);
    h.cx.run.LeftPresses = 2;
    WriteActivityStatistics(h.cx);
  }

  test::Harness h;
  const std::string lock = (h.folder / "Ann.lock").string();
  int operations = 0;
  std::vector<std::string> unlocked;
};

TEST_F(StatisticsLockTest, EveryReadAndChangeOfTheStudentsFilesIsMadeUnderTheStudentsLock) {
  Play("Soccer");
  Play("Bowling");
  BringTableUpToReport(h.cx, "Ann");
  EXPECT_GT(operations, 10);
  EXPECT_EQ(unlocked, std::vector<std::string>{});
  EXPECT_EQ(h.locks.taken, std::vector<std::string>(3, lock));
  EXPECT_TRUE(h.locks.held.empty()) << "released after each write";
}

TEST_F(StatisticsLockTest, ALockKeptByAnotherComputerIsToldAtTheEndOfTheRunWithTheEarlierRecordsKept) {
  Play("Soccer");
  const std::string report = h.Read("Ann.sta"), table = h.Read("Ann.csv");
  h.locks.keptElsewhere.insert(lock);
  operations = 0;
  Play("Bowling");
  const std::string logged = h.log.Text();
  EXPECT_EQ(operations, 0) << "nothing is touched without the lock";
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
