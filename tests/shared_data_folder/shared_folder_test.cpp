// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two computers on one shared data folder: two real processes adding records to one student
// at once lose none, and the desktop lock takes over the locks of programs that are gone.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLockFile>
#include <QSysInfo>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "base/text_lines.h"
#include "platform/desktop/desktop_file_locks.h"
#include "runtime/statistics_records.h"
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

std::vector<std::string> Lines(const fs::path& path) { return SplitLines(ReadBytes(path)); }

std::vector<std::string> Without(std::vector<std::string> lines, std::size_t first) {
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())));
  return lines;
}

// Two writers add 200 records each to Ann at once; `computers` names what each presents in its
// locks (none: the computer it runs on). Every record must be found once, in the order it was
// dated under the lock, and nothing but the files and their previous versions left.
void ExpectTwoWritersToKeepEveryRecordOnceInTimeOrder(const std::vector<std::string> (&computers)[2]) {
  constexpr int kEach = 200;
  TempFolder folder;
  test::ProcessOutcome outcomes[2];
  std::thread writers[2];
  const char* tags[2] = {"Left", "Right"};
  for (int i = 0; i < 2; ++i) {
    writers[i] = std::thread([&, i] {
      std::vector<std::string> arguments = {"append", folder.path.string(), "Ann", tags[i], std::to_string(kEach)};
      arguments.insert(arguments.end(), computers[i].begin(), computers[i].end());
      outcomes[i] = test::RunProcess(PV_SHARED_WRITER, arguments, {}, 240);
    });
  }
  for (std::thread& t : writers) t.join();

  // Each record's name and when it was dated, under the lock: the order it must be found in.
  std::vector<std::pair<long long, std::string>> dated;
  const std::regex line("(Left|Right) [0-9]{4} ([0-9]+)");
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(outcomes[i].exited) << outcomes[i].output;
    EXPECT_EQ(outcomes[i].status, 0) << outcomes[i].output;
    std::istringstream printed(outcomes[i].output);
    for (std::string l; std::getline(printed, l);) {
      std::smatch m;
      if (std::regex_match(l, m, line)) dated.emplace_back(std::stoll(m[2]), l.substr(0, l.rfind(' ')));
    }
  }
  ASSERT_EQ(dated.size(), 2u * kEach);
  std::sort(dated.begin(), dated.end(), std::greater<>());
  std::vector<std::string> newestFirst;
  for (const auto& [when, name] : dated) newestFirst.push_back(name);

  const std::vector<std::string> reportLines = Lines(folder.path / "Ann.sta");
  const std::optional<std::vector<StatisticsRecord>> report = ParseReport(reportLines);
  ASSERT_TRUE(report) << "the report is whole";
  std::vector<std::string> reported, rows;
  for (const StatisticsRecord& r : *report) {
    reported.push_back(r.activity);
    rows.push_back(TableRow(r));
  }
  EXPECT_EQ(reported, newestFirst) << "every record once, newest first";
  const std::vector<std::string> table = Lines(folder.path / "Ann.csv");
  ASSERT_GE(table.size(), kTableHeadingLines);
  EXPECT_EQ(Without(table, kTableHeadingLines), rows) << "the table holds the report's records in its order";

  // The previous versions are what a write leaves beside the files; nothing else is left.
  EXPECT_EQ(Lines(folder.path / "Ann.tmp"), Without(reportLines, kReportLinesPerRecord));
  EXPECT_EQ(Lines(folder.path / "Ann.tcv"), Without(rows, 1));
  std::vector<std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder.path)) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"Ann.csv", "Ann.sta", "Ann.tcv", "Ann.tmp"}));
}

TEST(SharedDataFolder, TwoProgramsAddingToOneStudentAtOnceKeepEveryRecordOnceInTimeOrder) {
  ExpectTwoWritersToKeepEveryRecordOnceInTimeOrder({{}, {}});
}

// Two classroom computers made from one disk image: the same host name and machine id, and
// each sees the other's process as gone from it (a process id no computer has). Only their
// boot ids differ; neither may take the other's lock as one it left itself.
TEST(SharedDataFolder, TwoClonedComputersAddingToOneStudentAtOnceKeepEveryRecordOnceInTimeOrder) {
  const std::string host = "classroom-pc", machine = "0123456789abcdef0123456789abcdef", gone = "999999999";
  ExpectTwoWritersToKeepEveryRecordOnceInTimeOrder(
      {{host, machine, "11111111-1111-1111-1111-111111111111", gone}, {host, machine, "22222222-2222-2222-2222-222222222222", gone}});
}

// Writes a lock file as another computer's copy of the program leaves it.
void LockOfAnotherComputer(const std::string& path, std::chrono::seconds age) {
  std::ofstream(path) << "4242\nparvendal\nother-pc\n0123456789abcdef0123456789abcdef\n"
                         "00000000-0000-0000-0000-000000000000\n";
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

TEST(DesktopLocks, AHeldLockIsWaitedForAndNamedItsHolderAndALeftLockIsTakenOver) {
  int argc = 1;
  char name[] = "test_shared_data_folder";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  TempFolder folder;
  DesktopFileLocks locks;
  const std::string path = folder.In("Ann.lock");

  {
    LockResult first = locks.Take(path, 1);
    ASSERT_TRUE(first.Had()) << first.error;
    const auto started = std::chrono::steady_clock::now();
    const LockResult second = locks.Take(path, 0.3);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300)) << "waited for";
    EXPECT_FALSE(second.Had());
    EXPECT_NE(second.error.find("still in use by another copy of the program on the computer \"" +
                                QSysInfo::machineHostName().toStdString() + "\""),
              std::string::npos)
        << second.error;
  }
  EXPECT_FALSE(fs::exists(path)) << "released when the holder is gone";

  // A copy on this computer that ended without releasing it: taken over at once.
  const test::ProcessOutcome crashed = test::RunProcess(PV_SHARED_WRITER, {"hold", folder.path.string(), "Ann"}, {});
  ASSERT_EQ(crashed.output, "held\n");
  ASSERT_TRUE(fs::exists(path)) << "left behind";
  EXPECT_TRUE(locks.Take(path, 0).Had());

  // Another computer's: kept while it is fresh, taken over once it is stale.
  LockOfAnotherComputer(path, std::chrono::seconds(2));
  const LockResult fresh = locks.Take(path, 0.2);
  EXPECT_FALSE(fresh.Had());
  EXPECT_NE(fresh.error.find("\"other-pc\""), std::string::npos) << fresh.error;
  LockOfAnotherComputer(path, std::chrono::minutes(2));
  EXPECT_TRUE(locks.Take(path, 0).Had());
}

// This computer as the locks below present it.
LockHolder ThisComputer(const std::string& boot = "b-1") { return {::getpid(), "parvendal", "pc-1", "m-1", boot, "t-" + boot}; }

TEST(DesktopLocks, ALockIsTakenOverAtOnceOnlyWhenItsHostMachineAndBootAreThisComputersAndItsProcessIsGone) {
  // 999999999: a process id no computer has; 1: a process that runs on every computer.
  const struct {
    const char* what;
    const char* lock;
    bool atOnce;
  } cases[] = {
      {"left in this boot", "999999999\nparvendal\npc-1\nm-1\nb-1\n0123abcd\n", true},
      {"left in this boot by an older copy, without a token", "999999999\nparvendal\npc-1\nm-1\nb-1\n", true},
      {"a clone's: another boot", "999999999\nparvendal\npc-1\nm-1\nb-2\n0123abcd\n", false},
      {"an older copy's without a boot id", "999999999\nparvendal\npc-1\nm-1\n", false},
      {"another machine", "999999999\nparvendal\npc-1\nm-2\nb-1\n0123abcd\n", false},
      {"another host", "999999999\nparvendal\npc-2\nm-1\nb-1\n0123abcd\n", false},
      {"its process runs", "1\nparvendal\npc-1\nm-1\nb-1\n0123abcd\n", false},
      {"being written: empty", "", false},
      {"no holder named", "not a lock\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    DesktopFileLocks locks(ThisComputer());
    const std::string path = folder.In("Ann.lock");
    std::ofstream(path, std::ios::binary) << c.lock;
    LockResult first = locks.Take(path, c.atOnce ? 0 : 0.2);
    EXPECT_EQ(first.Had(), c.atOnce) << first.error;
    if (c.atOnce) {
      EXPECT_NE(ReadBytes(path).find("\npc-1\nm-1\nb-1\nt-b-1\n"), std::string::npos) << "this computer's lock now";
      continue;
    }
    EXPECT_EQ(ReadBytes(path), c.lock) << "left as it was";
    // Not renewed for longer than the stale time: taken over.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(21));
    EXPECT_TRUE(locks.Take(path, 0).Had());
  }
}

// An older copy of the program on the same share made its locks with Qt's QLockFile: each
// copy reads the other's as naming the same computer, boot and process.
TEST(DesktopLocks, ALockOfAnOlderCopyAndOneOfThisNameTheSameComputer) {
  TempFolder folder;
  const LockHolder self = ThisProgramRun();
  QLockFile older(QString::fromStdString(folder.In("Ann.lock")));
  ASSERT_TRUE(older.tryLock(0));
  const std::optional<LockHolder> read = ParseLockFile(ReadBytes(folder.In("Ann.lock")));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pid, self.pid);
  EXPECT_EQ(read->host, self.host);
  EXPECT_EQ(read->machineId, self.machineId);
  EXPECT_EQ(read->bootId, self.bootId);
  EXPECT_EQ(self.bootId, QSysInfo::bootUniqueId().toStdString());
  EXPECT_EQ(self.token.size(), 32u);
  EXPECT_NE(ThisProgramRun().token, self.token) << "a new token for every run";
  older.unlock();

  std::ofstream(folder.In("Bob.lock")) << FormatLockFile(self);
  qint64 pid = 0;
  QString host, program;
  ASSERT_TRUE(QLockFile(QString::fromStdString(folder.In("Bob.lock"))).getLockInfo(&pid, &host, &program));
  EXPECT_EQ(pid, self.pid);
  EXPECT_EQ(host.toStdString(), self.host);
}

TEST(DesktopLocks, AHolderRenewsItsLockWhileItHoldsItAndItsEndLeavesALockTakenOverFromItAlone) {
  TempFolder folder;
  const std::string path = folder.In("Ann.lock");
  DesktopFileLocks clone(ThisComputer("b-2"), {std::chrono::milliseconds(1000), std::chrono::milliseconds(100)});
  {
    DesktopFileLocks holder(ThisComputer("b-1"), {std::chrono::milliseconds(1000), std::chrono::milliseconds(100)});
    LockResult held = holder.Take(path, 0);
    ASSERT_TRUE(held.Had()) << held.error;
    // Held for twice the stale time, renewed all along.
    const LockResult waited = clone.Take(path, 2);
    EXPECT_FALSE(waited.Had()) << "a lock that is renewed is not stale";
    EXPECT_NE(waited.error.find("\"pc-1\""), std::string::npos) << waited.error;
  }
  EXPECT_FALSE(fs::exists(path)) << "released";

  // A holder that stopped renewing (a computer asleep): its lock is taken over once stale, and
  // when it wakes and ends it leaves the new holder's lock alone.
  DesktopFileLocks asleep(ThisComputer("b-1"), {std::chrono::milliseconds(300), std::chrono::hours(1)});
  LockResult old = asleep.Take(path, 0);
  ASSERT_TRUE(old.Had()) << old.error;
  LockResult taken = clone.Take(path, 2);
  ASSERT_TRUE(taken.Had()) << taken.error;
  old.held.reset();
  ASSERT_TRUE(fs::exists(path)) << "the new holder's lock is kept";
  EXPECT_NE(ReadBytes(path).find("\nb-2\nt-b-2\n"), std::string::npos) << ReadBytes(path);
  taken.held.reset();
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace pv
