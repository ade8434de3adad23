// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A student's own files under failing file operations, through the fake the statistics are
// tested with: a save that fails at any step, before or after it acted or with the program
// stopped in it, leaves the old file or the new one whole and no working copy, and the teacher
// is told when it was not saved; a folder that cannot be listed loses no student.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "students/profile_file.h"
#include "students/student_settings.h"
#include "students/students.h"
#include "students/switch_file.h"
#include "support/harness.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using test::FakeFiles;
using test::Injected;

struct SavedFile {
  const char* name;
  const char* extension;
  // Puts the older or the newer values into cx.
  std::function<void(Context&, bool newer)> set;
  std::function<bool(Context&, const std::string& student)> write;
};

const SavedFile kSavedFiles[] = {
    {"settings file", ".lgn", [](Context& cx, bool newer) { cx.settings.NumIterations = newer ? 7 : 3; },
     WriteStudentSettings},
    {"switch file", ".switches", [](Context& cx, bool newer) { cx.switches.acceptanceMs = newer ? 250 : 100; },
     WriteSwitchSettings},
    {"profile", ".profile", [](Context& cx, bool newer) { cx.profile.SpeechVolume = newer ? 40 : 80; },
     WriteProfile},
};

// The bytes of the file after the older values and then the newer ones were saved, and the
// number of file operations the second save made.
struct CleanSave {
  std::string older, newer;
  int operations = 0;
};

CleanSave SaveCleanly(const SavedFile& file) {
  test::Harness h;
  CleanSave clean;
  file.set(h.cx, false);
  EXPECT_TRUE(file.write(h.cx, "Ann"));
  clean.older = h.Read(std::string("Ann") + file.extension);
  const int before = h.files.Count();
  file.set(h.cx, true);
  EXPECT_TRUE(file.write(h.cx, "Ann"));
  clean.newer = h.Read(std::string("Ann") + file.extension);
  clean.operations = h.files.Count() - before;
  return clean;
}

TEST(StudentFileFaults, ASaveThatFailsAtAnyStepLeavesTheOldOrTheNewFileWholeAndIsTold) {
  for (const SavedFile& file : kSavedFiles) {
    const CleanSave clean = SaveCleanly(file);
    ASSERT_NE(clean.older, clean.newer) << file.name;
    ASSERT_GE(clean.operations, 2) << file.name << ": a write and a rename at least";
    const std::string name = std::string("Ann") + file.extension;
    for (const Injected injected : {Injected::Before, Injected::After, Injected::Stop}) {
      for (int failAt = 0; failAt < clean.operations; ++failAt) {
        SCOPED_TRACE(std::string(file.name) + ", operation " + std::to_string(failAt) + ", fault " +
                     std::to_string(static_cast<int>(injected)));
        test::Harness h;
        file.set(h.cx, false);
        ASSERT_TRUE(file.write(h.cx, "Ann"));
        file.set(h.cx, true);
        h.files.FailAt(h.files.Count() + failAt, injected);
        bool saved = false, stopped = false;
        try {
          saved = file.write(h.cx, "Ann");
        } catch (const test::ProgramStopped&) {
          stopped = true;
        }
        h.files.fails = nullptr;

        const std::string now = h.Read(name);
        EXPECT_TRUE(now == clean.older || now == clean.newer) << now;
        if (saved) {
          EXPECT_EQ(now, clean.newer);
          EXPECT_TRUE(h.dialogs.messages.empty());
        } else if (!stopped) {
          ASSERT_EQ(h.dialogs.messages.size(), 1u);
          EXPECT_NE(h.dialogs.messages[0].find("could not be saved to \"" + (h.folder / name).string() + "\""),
                    std::string::npos)
              << h.dialogs.messages[0];
          EXPECT_FALSE(fs::exists(h.folder / (name + ".new"))) << "the working copy is removed";
        }

        // The next save puts the newer values in place, whatever the failed one left.
        EXPECT_TRUE(file.write(h.cx, "Ann"));
        EXPECT_EQ(h.Read(name), clean.newer);
        EXPECT_FALSE(fs::exists(h.folder / (name + ".new")));
      }
    }
  }
}

TEST(StudentFileFaults, AFolderThatCannotBeListedLosesNoStudent) {
  test::Harness h;
  for (const char* student : {"Ann", "Bob"}) ASSERT_TRUE(WriteStudentSettings(h.cx, student));
  h.files.FailEvery(test::FileStep::List);
  const StudentList listed = ScanStudentFiles(h.cx);
  EXPECT_TRUE(listed.names.empty());
  EXPECT_TRUE(listed.unusable.empty()) << "nothing is called unusable that was not looked at";
  EXPECT_TRUE(fs::exists(h.folder / "Ann.lgn") && fs::exists(h.folder / "Bob.lgn"));

  h.files.fails = nullptr;
  EXPECT_EQ(ListStudentNames(h.cx), (std::vector<std::string>{"Ann", "Bob"}));
}

}  // namespace
}  // namespace pv
