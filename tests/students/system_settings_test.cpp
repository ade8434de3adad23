// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file of the computer: INI text whose [data] folder names every user's data
// folder; each faulty line told, its setting left at its default, the good ones used; a file
// that cannot be had sets nothing and is told.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "students/system_settings.h"
#include "support/fake_files.h"
#include "support/temp_folder.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

TEST(SystemSettings, TheDataFolderIsReadAndEachFaultIsToldWithItsLine) {
  const struct {
    const char* what;
    const char* text;
    const char* folder;
    std::vector<std::string> faults;  // each told; none: no message
  } cases[] = {
      {"plain", "[data]\nfolder = /mnt/school/parvendal\n", "/mnt/school/parvendal", {}},
      {"comments, CRLF, other case, blanks", "; the school's share\r\n# by IT\r\n [Data] \r\n  Folder=/mnt/school  \r\n",
       "/mnt/school", {}},
      {"a comment after the value", "[data]\nfolder = /mnt/school ; the share\n", "/mnt/school", {}},
      {"a name with a comma, quoted", "[data]\nfolder = \"/mnt/class 4a, 4b\"\n", "/mnt/class 4a, 4b", {}},
      {"no value: none named", "[data]\nfolder =\n", "", {}},
      {"an empty file", "", "", {}},
      {"only comments, as delivered", "; [data]\n; folder = /mnt/school\n", "", {}},
      {"a relative folder", "[data]\nfolder = school\n", "",
       {"line 2 ([data] folder) holds \"school\", which is not a folder's full name (one that begins with \"/\"): "
        "no data folder is named in this file"}},
      {"a list", "[data]\nfolder = /mnt/a, /mnt/b\n", "", {"line 2 ([data] folder) holds \"/mnt/a, /mnt/b\", which is a list"}},
      {"outside its section", "folder = /mnt/school\n", "", {"line 1 (folder) is not a setting of this file: it is left out"}},
      {"a misspelt key beside a good one", "[data]\nfodler = /x\nfolder = /mnt/school\n", "/mnt/school",
       {"line 2 ([data] fodler) is not a setting of this file: it is left out"}},
      {"given twice: the first holds", "[data]\nfolder = /mnt/a\nfolder = /mnt/b\n", "/mnt/a",
       {"line 3 ([data] folder) is given a second time: it is left out"}},
      {"lines that are no settings", "[data\nfolder /mnt/school\n", "",
       {"line 1 is not a setting: it is left out", "line 2 is not a setting: it is left out"}},
      {"the language beside the folder", "[data]\nfolder = /mnt/school\n[Windows]\nLanguage = de_AT\n", "/mnt/school", {}},
      {"a language that is no code", "[windows]\nlanguage = German!\n", "",
       {"line 2 ([windows] language) holds \"German!\", which is not a language code such as de or en: the windows "
        "follow the desktop's language"}},
      {"the language outside its section", "[data]\nlanguage = de\n", "",
       {"line 2 ([data] language) is not a setting of this file: it is left out"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SystemSettingsFile file = ParseSystemSettings("/etc/parvendal/parvendal.conf", c.text);
    EXPECT_EQ(file.settings.dataFolder, c.folder);
    EXPECT_EQ(file.settings.language, std::string(c.what) == "the language beside the folder" ? "de_AT" : "");
    if (c.faults.empty()) {
      EXPECT_EQ(file.problem, "");
      continue;
    }
    EXPECT_EQ(file.problem.rfind("The settings file of this computer \"/etc/parvendal/parvendal.conf\" has faults:\n", 0), 0u)
        << file.problem;
    for (const std::string& fault : c.faults) EXPECT_NE(file.problem.find("\n- " + fault), std::string::npos) << file.problem;
    EXPECT_NE(file.problem.find("Ask whoever looks after this computer"), std::string::npos);
  }
}

TEST(SystemSettings, AFileThatCannotBeHadSetsNothingAndIsTold) {
  test::TempFolder temp;
  test::FakeFiles files;
  const fs::path regular = temp.path / "parvendal.conf";
  std::ofstream(regular) << "[data]\nfolder = /mnt/school\n";
  fs::create_directories(temp.path / "a folder");
  fs::create_symlink(regular, temp.path / "a link");
  std::ofstream(temp.path / "large") << "[data]\nfolder = /mnt/school\n" << std::string(64 * 1024, ';');
  const struct {
    fs::path path;
    const char* told;  // empty: nothing is wrong
    const char* folder;
  } cases[] = {
      {regular, "", "/mnt/school"},
      {temp.path / "missing", "", ""},
      {temp.path / "a folder", "is not a regular file and is left alone", ""},
      {temp.path / "a link", "is not a regular file and is left alone", ""},
      {temp.path / "large", "is larger than 64 KB", ""},
      // Under a file, as in a folder that cannot be searched.
      {regular / "parvendal.conf", "cannot be read (", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.filename().string());
    const SystemSettingsFile file = ReadSystemSettings(files, c.path.string());
    EXPECT_EQ(file.path, c.path.string());
    EXPECT_EQ(file.settings.dataFolder, c.folder);
    if (!*c.told) {
      EXPECT_EQ(file.problem, "");
      continue;
    }
    EXPECT_EQ(file.problem.rfind("The settings file of this computer \"" + c.path.string() + "\" " + c.told, 0), 0u)
        << file.problem;
  }
}

}  // namespace
}  // namespace pv
