// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Damage in a student's report or table (a record cut off, NUL bytes) is never mended or
// dropped: the line is told to the teacher when a record is added and when the data is
// viewed, once, and the file keeps it.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "frontend/model/main_menu.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "runtime/statistics_damage.h"
#include "support/harness.h"

namespace pv {
namespace {

const std::string kRecord =
    "=================================================\r\n"
    "3/7/07 02:15 PM\r\n"
    "Activity: Soccer\r\n"
    "Session Time = 0 Hours, 1 Minutes, 15 Seconds \r\n"
    "Number of Left (Step) Presses: 12\r\n"
    "Number of Right (Select) Presses: \r\n"
    "Number of Inappropriate Left (Step) Presses: 3\r\n"
    "Number of Inappropriate Right (Select) Presses: \r\n";

const std::string kHeading =
    "Ann, , , , , , ,\r\n"
    " , , , , , , ,\r\n"
    "\"Activity Time\",\"Activity Name\",\"Activity Duration\",\"Left (Step) Presses\",\"Right (Select) Presses\","
    "\"Inappropriate Left (Step) Presses\",\"Inappropriate Right (Select) Presses\",\r\n"
    " , , , , , , ,\r\n";
const std::string kRow = "\"3/7/07 02:15 PM\",\"Soccer\",\"0 Hours, 1 Minutes, 15 Seconds \",\"12\",\"\",\"3\",\"\"\r\n";

TEST(StatisticsDamage, TheFirstDamagedLineOfAReport) {
  const struct {
    const char* what;
    std::string bytes;
    std::optional<std::size_t> line;
  } cases[] = {
      {"no report", "", std::nullopt},
      {"two whole records", kRecord + kRecord, std::nullopt},
      {"the second record cut off after three lines", kRecord + kRecord.substr(0, kRecord.find("Session")), 11},
      {"the last line cut short", kRecord.substr(0, kRecord.size() - 5), 8},
      {"a NUL byte in the fourth line", kRecord.substr(0, kRecord.find("Session") + 3) + std::string(1, '\0') + kRecord.substr(kRecord.find("Session") + 4), 4},
      {"a line in the middle of a record", kRecord + kRecord.substr(0, kRecord.find("Activity")) + "noise\r\n" +
                                               kRecord.substr(kRecord.find("Activity")), 11},
      {"blocks of NUL bytes in place of records", kRecord + std::string(8192, '\0'), 9},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstDamagedReportLine(c.bytes), c.line) << c.what;
}

TEST(StatisticsDamage, TheFirstDamagedLineOfATable) {
  const struct {
    const char* what;
    std::string bytes;
    std::optional<std::size_t> line;
  } cases[] = {
      {"no table", "", std::nullopt},
      {"heading and two rows", kHeading + kRow + kRow, std::nullopt},
      {"the second row cut off inside a quote", kHeading + kRow + kRow.substr(0, 30), 6},
      {"a NUL byte in a heading line", std::string("Ann\0, , , , , , ,\r\n", 19) + kHeading.substr(kHeading.find('\n') + 1) + kRow,
       1},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstDamagedTableLine(c.bytes), c.line) << c.what;
  const std::string nul = kHeading + kRow + "\"3/7/07 02:15 PM\",\"Soc" + std::string(1, '\0') + "cer\",\"0 Hours, 1 Minutes, 15 Seconds \",\"12\",\"\",\"3\",\"\"\r\n";
  EXPECT_EQ(FirstDamagedTableLine(nul), 6u) << "a NUL byte in a row that reads as a record";
}

struct DamagedFiles : ::testing::Test {
  DamagedFiles() {
    h.clock.SetStep(0);
    h.cx.CurrentStudent = "Ann";
  }
  void Write(const std::string& name, const std::string& bytes) { std::ofstream(h.folder / name, std::ios::binary) << bytes; }
  void Play() {
    BeginActivityRecord(h.cx, "Pinball");
    h.clock.Advance(10);
    h.cx.run.LeftPresses = 2;
    WriteActivityStatistics(h.cx);
  }
  test::Harness h;
};

TEST_F(DamagedFiles, ARecordAddedToDamagedFilesTellsTheLinesOnceAndKeepsThem) {
  const std::string torn = kRecord + kRecord.substr(0, kRecord.find("Session"));
  Write("Ann.sta", torn);
  Write("Ann.csv", kHeading + kRow + kRow.substr(0, 30) + "\r\n");
  Play();
  const std::string report = (h.folder / "Ann.sta").string(), table = (h.folder / "Ann.csv").string();
  // Numbered as the files hold them with the new record in front.
  EXPECT_EQ(h.cx.run.StatisticsFailure.damaged,
            (std::vector<std::string>{"Line 19 of " + report + " is damaged and left as it is.",
                                      "Line 7 of " + table + " is damaged and left as it is."}));
  EXPECT_EQ(UnsavedRecordsMessage(h.cx.run.StatisticsFailure),
            "Line 19 of " + report + " is damaged and left as it is.\nLine 7 of " + table +
                " is damaged and left as it is.\n\nThe records are kept as they are.");
  EXPECT_TRUE(h.cx.run.StatisticsFailure.notSaved.empty()) << "the record itself is saved";
  EXPECT_TRUE(h.Read("Ann.sta").ends_with(torn)) << "the damaged lines stay";
  EXPECT_NE(h.Read("Ann.csv").find(kRow.substr(0, 30)), std::string::npos);

  h.cx.run.StatisticsFailure = {};
  Play();
  EXPECT_TRUE(h.cx.run.StatisticsFailure.empty()) << "told once";
}

TEST_F(DamagedFiles, ViewingDamagedDataTellsTheLineAndStillOpensIt) {
  Write("Ann.lgn", " 0 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 5 \r\n 1 \r\n 5 \r\n");
  Write("Ann.sta", kRecord + std::string(64, '\0'));
  Write("Ann.csv", kHeading + kRow);
  MainMenu menu;
  menu.FillStudentList(h.cx);
  menu.ListLogon2.Select("Ann");
  menu.CmdViewStudentData_Click(h.cx);
  menu.CmdSpreadsheet_Click(h.cx);
  const std::string report = (h.folder / "Ann.sta").string();
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{"Line 9 of " + report + " is damaged and left as it is."});
  EXPECT_EQ(h.shell.opened, (std::vector<std::string>{report, (h.folder / "Ann.csv").string()}));
  menu.CmdViewStudentData_Click(h.cx);
  EXPECT_EQ(h.dialogs.messages.size(), 1u) << "told once";
}

}  // namespace
}  // namespace pv
