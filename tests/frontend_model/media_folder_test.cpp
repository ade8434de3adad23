// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The media folder as the working folder: a folder that cannot be entered is logged and told
// to the teacher once, however often the program tries again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "frontend/model/main_menu.h"
#include "frontend/model/media_folder.h"
#include "students/student_settings.h"
#include "support/harness.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

struct QuietMenuView : MainMenuView {
  void Refresh() override {}
  void CalibrationPictureMoved() override {}
};

struct MediaFolderFixture : ::testing::Test {
  test::Harness h;
  QuietMenuView view;
  MainMenu menu{&view};
  MediaFolderFixture() {
    StudentSettings teacher;
    teacher.AnimSpeed = 5;
    std::ofstream(h.folder / "teacher.lgn", std::ios::binary) << FormatStudentSettings(teacher);
  }
  // The messages that name the folder; the menu's own (a gong it cannot find) are left out.
  long ToldAbout(const std::string& folder) const {
    return std::count_if(h.dialogs.messages.begin(), h.dialogs.messages.end(),
                         [&](const std::string& m) { return m.find("\"" + folder + "\"") != std::string::npos; });
  }
};

TEST_F(MediaFolderFixture, AFolderThatCannotBeEnteredIsLoggedAndToldOnceAtStartAndInTheMenu) {
  const struct Case {
    const char* what;
    std::string folder;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"not there", (h.folder / "gone").string(), [](const fs::path&) {}},
      {"a file", (h.folder / "a-file").string(), [](const fs::path& p) { std::ofstream(p) << "x"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.cx.settingsFile.reportedFaults.clear();
    h.dialogs.messages.clear();
    const std::size_t loggedBefore = h.log.Entries().size();
    c.make(c.folder);
    fs::current_path(h.folder);
    h.cx.MediaFolder = c.folder;

    menu.Form_Activate(h.cx);
    EXPECT_EQ(ToldAbout(c.folder), 1) << "the main menu enters the folder";
    EnterMediaFolder(h.cx);    // as the program starts
    menu.Form_Activate(h.cx);  // back from an activity

    EXPECT_EQ(fs::current_path(), h.folder) << "the working folder stays where it was";
    EXPECT_EQ(ToldAbout(c.folder), 1) << ::testing::PrintToString(h.dialogs.messages);
    const auto entries = h.log.Entries();
    ASSERT_EQ(entries.size(), loggedBefore + 1);
    EXPECT_EQ(entries.back().level, LogLevel::Error);
    EXPECT_NE(entries.back().text.find(c.folder), std::string::npos) << entries.back().text;
  }
}

TEST_F(MediaFolderFixture, AFolderThatCanBeEnteredBecomesTheWorkingFolderSilently) {
  fs::create_directory(h.folder / "media");
  h.cx.MediaFolder = (h.folder / "media").string();
  EnterMediaFolder(h.cx);
  EXPECT_EQ(fs::current_path(), h.folder / "media");
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{});
  EXPECT_EQ(h.log.Entries(), std::vector<test::FakeLog::Entry>{});
}

}  // namespace
}  // namespace pv
