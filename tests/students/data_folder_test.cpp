// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two folders: a writable program folder holding the default student is both media and
// data folder; an installed program reads share/parvendal and keeps the students' files in
// $XDG_DATA_HOME/parvendal, made on first start; a chosen data folder that cannot be used
// is told once, with the default offered.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "state/context.h"
#include "students/data_folder.h"
#include "students/student_settings.h"
#include "support/file_bytes.h"
#include "support/fake_files.h"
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
    FolderFacts facts;
    facts.executableFolder = (prefix / "bin").string();
    facts.optionDataFolder = chosen;
    facts.xdgDataHome = (home / "xdg").string();
    facts.home = home.string();
    return facts;
  }
  fs::path DefaultData() const { return home / "xdg" / "parvendal"; }
  // The settings file of the computer for a program installed in `prefix`.
  fs::path SystemSettings() const { return prefix / "etc" / "parvendal" / "parvendal.conf"; }
  void WriteSystemSettings(const std::string& text) const {
    fs::create_directories(SystemSettings().parent_path());
    WriteBytes(SystemSettings(), text);
  }
  // The facts as the program gathers them: the settings file read from beside the program.
  FolderFacts FactsWith(const std::string& option, const std::string& environment) {
    FolderFacts facts = Facts(option);
    facts.environmentDataFolder = environment;
    facts.system = ReadSystemSettings(h.files, SystemSettingsPath(facts.executableFolder));
    return facts;
  }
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
    std::string executableFolder, chosen, xdgDataHome, home;
    std::string media, defaultData, chosenData;
    bool defaultIsMade;
  } cases[] = {
      {"a program folder with its teacher", program.string(), "", "/xdg", "/home/ann", program.string(), program.string(),
       "", false},
      {"a program folder and a chosen data folder", program.string(), "/school/class", "/xdg", "/home/ann",
       program.string(), program.string(), "/school/class", false},
      {"installed", bin.string(), "", "/xdg", "/home/ann", share, "/xdg/parvendal", "", true},
      {"installed, no XDG_DATA_HOME", bin.string(), "", "", "/home/ann", share, "/home/ann/.local/share/parvendal", "",
       true},
      {"installed, a relative XDG_DATA_HOME", bin.string(), "", "data", "/home/ann", share,
       "/home/ann/.local/share/parvendal", "", true},
      {"installed, a chosen data folder", bin.string(), "/school/class", "/xdg", "/home/ann", share, "/xdg/parvendal",
       "/school/class", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FolderFacts facts;
    facts.executableFolder = c.executableFolder;
    facts.optionDataFolder = c.chosen;
    facts.xdgDataHome = c.xdgDataHome;
    facts.home = c.home;
    const FolderChoice choice = ChooseFolders(h.files, facts);
    EXPECT_EQ(choice.media, c.media);
    EXPECT_EQ(choice.defaultData, c.defaultData);
    EXPECT_EQ(choice.chosenData, c.chosenData);
    EXPECT_EQ(choice.defaultIsMade, c.defaultIsMade);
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
      EXPECT_NE(message.find("The data folder \"" + folder.string() + "\" (named by the option --data-folder) cannot be used: " +
                             c.problem),
                std::string::npos)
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

TEST(DataFolder, TheOptionGoesBeforeTheEnvironmentWhichGoesBeforeTheComputersSettingsWhichGoBeforeTheDefault) {
  const struct {
    bool option, environment, file;
    const char* chosenBy;  // the folder of that name
    std::string note;      // how the student page tells it
  } cases[] = {
      {true, true, true, "option", "named by the option --data-folder"},
      {true, false, true, "option", "named by the option --data-folder"},
      {false, true, true, "environment", "named by the environment variable PARVENDAL_DATA"},
      {false, true, false, "environment", "named by the environment variable PARVENDAL_DATA"},
      {false, false, true, "file", "named in "},
      {false, false, false, "", "the default data folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("chosen by ") + (*c.chosenBy ? c.chosenBy : "none"));
    Installed in;
    for (const char* name : {"option", "environment", "file"}) fs::create_directories(in.h.folder / name);
    if (c.file) in.WriteSystemSettings("; the school's share\n[data]\nfolder = " + (in.h.folder / "file").string() + "\n");
    const FolderFacts facts = in.FactsWith(c.option ? (in.h.folder / "option").string() : "",
                                           c.environment ? (in.h.folder / "environment").string() : "");
    ASSERT_TRUE(UseFolders(in.h.cx, ChooseFolders(in.h.files, facts)));
    const fs::path expected = *c.chosenBy ? in.h.folder / c.chosenBy : in.DefaultData();
    EXPECT_EQ(in.h.cx.DataFolder, expected.string());
    const std::string note = c.note + (std::string(c.chosenBy) == "file" ? in.SystemSettings().string() : "");
    EXPECT_EQ(in.h.cx.DataFolderOrigin, note);
    EXPECT_EQ(ReadBytes(expected / "teacher.lgn"), kDeliveredTeacher);
    EXPECT_TRUE(in.h.dialogs.messages.empty()) << in.h.dialogs.messages[0];
  }
}

TEST(DataFolder, TheComputersSettingsFileIsBesideTheInstalledProgramAndInEtcForUsr) {
  const struct {
    const char* executableFolder;
    const char* file;
  } cases[] = {
      {"/usr/bin", "/etc/parvendal/parvendal.conf"},
      {"/usr/bin/", "/etc/parvendal/parvendal.conf"},
      {"/usr/local/bin", "/usr/local/etc/parvendal/parvendal.conf"},
      {"/opt/parvendal/bin", "/opt/parvendal/etc/parvendal/parvendal.conf"},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemSettingsPath(c.executableFolder), c.file) << c.executableFolder;
}

TEST(DataFolder, AComputersSettingsFileThatIsFaultyOrCannotBeReadIsToldOnceAndTheDefaultIsUsed) {
  const struct {
    const char* what;
    std::string text;  // the file's text; none: a folder stands at its name
    const char* told;
  } cases[] = {
      {"a relative folder", "[data]\nfolder = school\n",
       "has faults:\n\n- line 2 ([data] folder) holds \"school\", which is not a folder's full name"},
      {"a misspelt key", "[data]\nfodler = /mnt/school\n", "- line 2 ([data] fodler) is not a setting of this file"},
      {"not a setting at all", "folder /mnt/school\n", "- line 1 is not a setting"},
      {"a folder at its name", "", "is not a regular file and is left alone"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Installed in;
    if (c.text.empty()) {
      fs::create_directories(in.SystemSettings());
    } else {
      in.WriteSystemSettings(c.text);
    }
    ASSERT_TRUE(UseFolders(in.h.cx, ChooseFolders(in.h.files, in.FactsWith("", ""))));
    EXPECT_EQ(in.h.cx.DataFolder, in.DefaultData().string());
    EXPECT_EQ(in.h.cx.DataFolderOrigin, "the default data folder");
    ASSERT_EQ(in.h.dialogs.messages.size(), 1u);
    const std::string& message = in.h.dialogs.messages[0];
    EXPECT_EQ(message.rfind("The settings file of this computer \"" + in.SystemSettings().string() + "\" ", 0), 0u) << message;
    EXPECT_NE(message.find(c.told), std::string::npos) << message;
  }
}

// Another computer holds the teacher's lock while this one starts on a new data folder: the
// teacher is told so and chooses to wait for it or to go on without the settings file, which
// is then not told as missing.
TEST(DataFolder, TheDefaultStudentsLockHeldByAnotherComputerAtFirstStartOffersToWaitOrGoOnWithoutSaving) {
  const struct {
    const char* what;
    std::deque<bool> answers;  // OK: wait once more
    bool freedWhileAsked;
    std::size_t asked;
    bool made;
  } cases[] = {
      {"going on at once", {false}, false, 1, false},
      {"waiting once, then going on", {true, false}, false, 2, false},
      {"waiting until it is free", {true}, true, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Installed in;
    const std::string lock = (in.DefaultData() / "teacher.lock").string();
    in.h.locks.keptElsewhere.insert(lock);
    in.h.dialogs.answers = c.answers;
    if (c.freedWhileAsked) in.h.dialogs.whileAsked = [&] { in.h.locks.keptElsewhere.clear(); };
    ASSERT_TRUE(UseFolders(in.h.cx, ChooseFolders(in.h.files, in.Facts())));
    ASSERT_EQ(in.h.dialogs.messages.size(), c.asked);
    for (const std::string& asked : in.h.dialogs.messages) {
      EXPECT_EQ(asked.rfind("Another computer is using the files of the student \"teacher\" in the data folder \"" +
                                in.DefaultData().string() + "\": the files were still in use by another copy of the program",
                            0),
                0u)
          << asked;
      EXPECT_NE(asked.find("Click OK to wait for it once more, or Cancel to go on without saving"), std::string::npos) << asked;
    }
    EXPECT_EQ(fs::exists(in.DefaultData() / "teacher.lgn"), c.made);
    in.h.cx.settings = StudentSettings{};  // as the program starts
    ReadStudentSettings(in.h.cx, "teacher");
    EXPECT_EQ(in.h.dialogs.messages.size(), c.asked) << "not told again as missing: " << in.h.dialogs.messages.back();
    EXPECT_EQ(in.h.cx.settings.AnimSpeed, -1) << "the delivered settings: the speed is measured";
    EXPECT_EQ(SettingsFileIsFaulty(in.h.cx, "teacher"), !c.made) << "nothing is written but by the teacher's options";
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

// Every step of a first start failing in turn, through the fake the statistics are tested with:
// the start either goes on with the delivered teacher whole or not yet copied (told once),
// or ends after one message; the next start mends it.
TEST(DataFolder, AFirstStartThatFailsAtAnyStepLeavesNoHalfFileAndTellsAtMostOnce) {
  int operations = 0;
  {
    Installed in;
    ASSERT_TRUE(UseFolders(in.h.cx, ChooseFolders(in.h.files, in.Facts())));
    operations = in.h.files.Count();
    ASSERT_GE(operations, 6) << "the folder made, tried with a file, the teacher read, written and put in place";
  }
  for (const test::Injected injected : {test::Injected::Before, test::Injected::After, test::Injected::Stop}) {
    for (int failAt = 0; failAt < operations; ++failAt) {
      SCOPED_TRACE("operation " + std::to_string(failAt) + ", fault " + std::to_string(static_cast<int>(injected)));
      Installed in;
      in.h.files.FailAt(failAt, injected);
      bool used = false, stopped = false;
      try {
        used = UseFolders(in.h.cx, ChooseFolders(in.h.files, in.Facts()));
      } catch (const test::ProgramStopped&) {
        stopped = true;
      }
      in.h.files.fails = nullptr;
      const fs::path teacher = in.DefaultData() / "teacher.lgn";
      if (fs::exists(teacher)) {
        EXPECT_EQ(ReadBytes(teacher), kDeliveredTeacher);
      }
      if (!stopped) {
        EXPECT_FALSE(fs::exists(in.DefaultData() / "teacher.lgn.new"));
        if (used) {
          // Going on: at most that the settings file could not be made.
          ASSERT_LE(in.h.dialogs.messages.size(), 1u);
          if (!in.h.dialogs.messages.empty()) {
            EXPECT_NE(in.h.dialogs.messages[0].find("cannot be made"), std::string::npos) << in.h.dialogs.messages[0];
          }
        } else {
          ASSERT_EQ(in.h.dialogs.messages.size(), 1u);
          EXPECT_NE(in.h.dialogs.messages[0].find("cannot be used"), std::string::npos) << in.h.dialogs.messages[0];
        }
      }

      in.h.dialogs.messages.clear();
      ASSERT_TRUE(UseFolders(in.h.cx, ChooseFolders(in.h.files, in.Facts())));
      EXPECT_EQ(ReadBytes(teacher), kDeliveredTeacher);
      EXPECT_FALSE(fs::exists(in.DefaultData() / "teacher.lgn.new"));
      EXPECT_TRUE(in.h.dialogs.messages.empty());
    }
  }
}

}  // namespace
}  // namespace pv
