// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two computers on one shared data folder: two real processes adding records to one student
// at once lose none, and the desktop lock takes over the locks of programs that are gone.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSysInfo>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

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

TEST(SharedDataFolder, TwoProgramsAddingToOneStudentAtOnceKeepEveryRecordOnceInTimeOrder) {
  constexpr int kEach = 200;
  TempFolder folder;
  test::ProcessOutcome outcomes[2];
  std::thread writers[2];
  const char* tags[2] = {"Left", "Right"};
  for (int i = 0; i < 2; ++i) {
    writers[i] = std::thread([&, i] {
      outcomes[i] = test::RunProcess(PV_SHARED_WRITER, {"append", folder.path.string(), "Ann", tags[i], std::to_string(kEach)},
                                     {}, 240);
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

}  // namespace
}  // namespace pv
