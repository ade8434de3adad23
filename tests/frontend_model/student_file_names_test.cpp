// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One rule names every file of a student: a name that cannot be a plain file name in the
// program folder (a control character, a path separator) names no file at all, so such a
// hand-made file is no student, and nothing is read or written under its name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frontend/model/main_menu.h"
#include "students/student_settings.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "support/harness.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

TEST(StudentFileNames, ANameWithAControlCharacterNamesNoFileOfAnyKind) {
  const struct {
    const char* what;
    std::string name;
  } cases[] = {
      {"carriage return", "Ann\r"},   {"line feed", "An\nn"},     {"tab", "A\tnn"},
      {"escape", "\x1b" "Ann"},       {"delete", "Ann\x7f"},      {"backslash", "A\\nn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::Harness h;
    h.clock.SetStep(0);
    std::ofstream(h.folder / (c.name + ".lgn"), std::ios::binary) << FormatStudentSettings(StudentSettings{});

    EXPECT_EQ(ListStudentNames(h.cx), std::vector<std::string>{});
    EXPECT_FALSE(StudentSettingsPath(h.cx.DataFolder, c.name));
    EXPECT_FALSE(StudentFileExists(h.cx, c.name, ".lgn"));

    h.cx.CurrentStudent = c.name;
    BeginActivityRecord(h.cx, "Soccer");
    h.cx.run.LeftPresses = 3;
    WriteActivityStatistics(h.cx);
    EXPECT_EQ(h.cx.run.StatisticsFailure.notSaved, std::vector<std::string>{"Soccer"});
    EXPECT_EQ(std::distance(fs::directory_iterator(h.folder), fs::directory_iterator()), 1) << "only the hand-made file";
  }
}

TEST(StudentFileNames, AnOrdinaryNameNamesEveryFileBesideTheOthers) {
  test::Harness h;
  for (const char* extension : {".lgn", ".sta", ".csv"}) {
    EXPECT_EQ(StudentFilePath(h.cx.DataFolder, "Ann O'Neil_2", extension), (h.folder / ("Ann O'Neil_2" + std::string(extension))).string());
  }
}

}  // namespace
}  // namespace pv
