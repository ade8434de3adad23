// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's name and school for the progress reports: typed once, kept in the data
// folder beside the students' files, read back for every report after.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/model/report_author.h"
#include "support/fake_files.h"
#include "support/temp_folder.h"

namespace pv {
namespace {

TEST(ReportAuthor, KeptInTheDataFolderAndReadBack) {
  test::TempFolder folder;
  test::FakeFiles files;
  EXPECT_TRUE(ReadReportAuthor(files, folder.path.string()).Empty()) << "none before it is typed";
  ASSERT_TRUE(WriteReportAuthor(files, folder.path.string(), {"Mrs Ames", "Hill School, Room 4"}));
  std::ifstream in(folder.In("report_author.txt"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "Teacher: Mrs Ames\r\nSchool: Hill School, Room 4\r\n");
  EXPECT_EQ(ReadReportAuthor(files, folder.path.string()), (ReportAuthor{"Mrs Ames", "Hill School, Room 4"}));
  EXPECT_FALSE(std::filesystem::exists(folder.In("report_author.txt.new"))) << "the working copy took its place";
  EXPECT_FALSE(WriteReportAuthor(files, folder.In("no such folder"), {"Mrs Ames", ""}));
}

TEST(ReportAuthor, ATextIsKeptWithoutControlCharactersBlanksAtItsEndsOrMoreThanItsLength) {
  const std::pair<std::string, std::string> cases[] = {
      {"  Mrs Ames ", "Mrs Ames"},
      {"Mrs\tAmes\r\n", "MrsAmes"},
      {std::string(150, 'x'), std::string(100, 'x')},
      // Not cut inside a character of two bytes.
      {std::string(99, 'x') + "\xC3\xA9" + "y", std::string(99, 'x')},
      {"", ""},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(AuthorText(typed), kept) << typed;

  // A file edited by hand: other lines ignored, the known ones cleaned.
  test::TempFolder folder;
  test::FakeFiles files;
  std::ofstream(folder.In("report_author.txt"), std::ios::binary) << "School:  Hill\x1b[2J School\nnoise\nTeacher: Ms Bo";
  EXPECT_EQ(ReadReportAuthor(files, folder.path.string()), (ReportAuthor{"Ms Bo", "Hill[2J School"}));
}

TEST(ReportAuthor, TheLineOnTheReport) {
  EXPECT_EQ(AuthorLine({"Mrs Ames", "Hill School"}), "Teacher: Mrs Ames, Hill School");
  EXPECT_EQ(AuthorLine({"Mrs Ames", ""}), "Teacher: Mrs Ames");
  EXPECT_EQ(AuthorLine({"", "Hill School"}), "Hill School");
  EXPECT_EQ(AuthorLine({}), "");
}

}  // namespace
}  // namespace pv
