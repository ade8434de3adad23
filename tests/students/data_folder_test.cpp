// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two folders: a writable program folder holding the default student is both media and
// data folder; an installed program reads share/parvendal and keeps the students' files in
// $XDG_DATA_HOME/parvendal, made on first start; a chosen data folder that cannot be used
// is told once, with the default offered.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "state/context.h"
#include "students/data_folder.h"
#include "support/file_bytes.h"
#include "support/harness.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

const std::string kDeliveredTeacher = "-1 \r\n 3 \r\n 1 \r\n 2 \r\n 3 \r\n 1 \r\n 5 \r\n 1 \r\n 10 \r\n";

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// An installed program under the harness's folder: prefix/bin, prefix/share/parvendal with
// the delivered teacher.lgn, and a home.
struct Installed {
  test::Harness h;
  fs::path prefix = h.folder / "usr";
  fs::path media = prefix / "share" / "parvendal";
  fs::path home = h.folder / "home";

  Installed() {
    fs::create_directories(prefix / "bin");
    fs::create_directories(media);
    fs::create_directories(home);
    WriteBytes(media / "teacher.lgn", kDeliveredTeacher);
  }
  FolderFacts Facts(const std::string& chosen = "") const {
    return {(prefix / "bin").string(), chosen, (home / "xdg").string(), home.string()};
  }
  fs::path DefaultData() const { return home / "xdg" / "parvendal"; }
};

TEST(DataFolder, TheFoldersFollowWhereTheProgramIs) {
  test::Harness h;
  const fs::path program = h.folder / "stick" / "parvendal";
  fs::create_directories(program);
  WriteBytes(program / "teacher.lgn", kDeliveredTeacher);
  const fs::path bin = h.folder / "usr" / "bin";
  fs::create_directories(bin);
  const std::string share = (h.folder / "usr" / "share" / "parvendal").string();

  const struct {
    const char* what;
    FolderFacts facts;
    FolderChoice expected;
  } cases[] = {
      {"a program folder with its teacher", {program.string(), "", "/xdg", "/home/ann"},
       {program.string(), program.string(), "", false}},
      {"a program folder and a chosen data folder", {program.string(), "/school/class", "/xdg", "/home/ann"},
       {program.string(), program.string(), "/school/class", false}},
      {"installed", {bin.string(), "", "/xdg", "/home/ann"}, {share, "/xdg/parvendal", "", true}},
      {"installed, no XDG_DATA_HOME", {bin.string(), "", "", "/home/ann"},
       {share, "/home/ann/.local/share/parvendal", "", true}},
      {"installed, a relative XDG_DATA_HOME", {bin.string(), "", "data", "/home/ann"},
       {share, "/home/ann/.local/share/parvendal", "", true}},
      {"installed, a chosen data folder", {bin.string(), "/school/class", "/xdg", "/home/ann"},
       {share, "/xdg/parvendal", "/school/class", true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FolderChoice choice = ChooseFolders(h.files, c.facts);
    EXPECT_EQ(choice.media, c.expected.media);
    EXPECT_EQ(choice.defaultData, c.expected.defaultData);
    EXPECT_EQ(choice.chosenData, c.expected.chosenData);
    EXPECT_EQ(choice.defaultIsMade, c.expected.defaultIsMade);
  }
}

TEST(DataFolder, TheFirstStartMakesTheDataFolderWithTheDeliveredTeacherAndLaterStartsKeepIt) {
  Installed in;
  ASSERT_TRUE(UseFolders(in.h.cx, ChooseFolders(in.h.files, in.Facts())));
  EXPECT_EQ(in.h.cx.MediaFolder, in.media.string());
  EXPECT_EQ(in.h.cx.DataFolder, in.DefaultData().string());
  EXPECT_EQ(ReadBytes(in.DefaultData() / "teacher.lgn"), kDeliveredTeacher) << "negative speed: calibration runs";
  EXPECT_EQ(std::distance(fs::directory_iterator(in.DefaultData()), fs::directory_iterator()), 1) << "nothing else";

  const std::string calibrated = " 4321 \r\n 3 \r\n 1 \r\n 2 \r\n 3 \r\n 1 \r\n 5 \r\n 1 \r\n 10 \r\n";
  WriteBytes(in.DefaultData() / "teacher.lgn", calibrated);
  ASSERT_TRUE(UseFolders(in.h.cx, ChooseFolders(in.h.files, in.Facts())));
  EXPECT_EQ(ReadBytes(in.DefaultData() / "teacher.lgn"), calibrated);
  EXPECT_TRUE(in.h.dialogs.messages.empty());
}

TEST(DataFolder, AChosenFolderIsUsedAsItIsAndGetsTheTeacherWhenItHasNone) {
  Installed in;
  const fs::path school = in.h.folder / "school";
  fs::create_directories(school);
  WriteBytes(school / "Ann.lgn", kDeliveredTeacher);
  ASSERT_TRUE(UseFolders(in.h.cx, ChooseFolders(in.h.files, in.Facts(school.string()))));
  EXPECT_EQ(in.h.cx.DataFolder, school.string());
  EXPECT_EQ(ReadBytes(school / "teacher.lgn"), kDeliveredTeacher);
  EXPECT_FALSE(fs::exists(in.DefaultData())) << "the default is not made when not used";
  EXPECT_TRUE(in.h.dialogs.messages.empty());
}

TEST(DataFolder, AChosenFolderThatCannotBeUsedIsToldOnceWithTheDefaultOffered) {
  const struct {
    const char* what;
    std::string folder;  // under the harness's folder unless absolute
    bool isFile;
    const char* problem;
  } cases[] = {
      {"missing (a share not mounted)", "school", false, "it does not exist."},
      {"a file", "school", true, "it is not a folder."},
      // The kernel's folder of processes: no one, not even root, makes a file in it.
      {"not writable", "/proc", false, "no file can be written in it"},
  };
  for (const auto& c : cases) {
    for (const bool accept : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (accept ? ", default accepted" : ", default refused"));
      Installed in;
      const fs::path folder = fs::path(c.folder).is_absolute() ? fs::path(c.folder) : in.h.folder / c.folder;
      if (c.isFile) WriteBytes(folder, "x");
      in.h.dialogs.answers = {accept};
      EXPECT_EQ(UseFolders(in.h.cx, ChooseFolders(in.h.files, in.Facts(folder.string()))), accept);
      ASSERT_EQ(in.h.dialogs.messages.size(), 1u);
      const std::string& message = in.h.dialogs.messages[0];
      EXPECT_NE(message.find("The data folder \"" + folder.string() + "\" cannot be used: " + c.problem), std::string::npos)
          << message;
      EXPECT_NE(message.find("use the default data folder \"" + in.DefaultData().string() + "\""), std::string::npos)
          << message;
      EXPECT_EQ(fs::exists(in.DefaultData() / "teacher.lgn"), accept);
      if (accept) {
        EXPECT_EQ(in.h.cx.DataFolder, in.DefaultData().string());
      }
    }
  }
}

TEST(DataFolder, ADefaultThatCannotBeMadeEndsTheProgramWithOneMessage) {
  Installed in;
  WriteBytes(in.home / "xdg", "a file where the data home should be");
  EXPECT_FALSE(UseFolders(in.h.cx, ChooseFolders(in.h.files, in.Facts())));
  ASSERT_EQ(in.h.dialogs.messages.size(), 1u);
  EXPECT_NE(in.h.dialogs.messages[0].find("The data folder \"" + in.DefaultData().string() + "\" cannot be used"),
            std::string::npos)
      << in.h.dialogs.messages[0];
}

}  // namespace
}  // namespace pv
