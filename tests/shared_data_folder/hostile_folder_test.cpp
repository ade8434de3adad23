// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A shared data folder that others can write to, with something hostile planted at one of a
// student's file names: a link to a file or a folder outside, a dangling link, a FIFO, a
// device, a folder, a file too large to be a student's. The program starts at once, writes
// nothing outside the data folder, loses no earlier record, and tells the teacher what it
// left alone.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "frontend/model/main_menu.h"
#include "platform/desktop/desktop_file_locks.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "students/data_folder.h"
#include "students/profile_file.h"
#include "students/student_settings.h"
#include "students/switch_file.h"
#include "support/file_bytes.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

// Only what is a regular file: the test must not wait on a FIFO either.
std::string ReadIfRegular(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(path, ec)) ? ReadBytes(path) : "";
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Every file under a folder with its bytes: what must not change.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> found;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
    found[e.path().string()] = e.is_regular_file() ? ReadBytes(e.path()) : "(folder)";
  }
  return found;
}

// The calibration square's moves take time on the fake clock, as the real delay does.
struct CalibratingView : MainMenuView {
  test::FakeClock* clock = nullptr;
  MainMenu* menu = nullptr;
  void Refresh() override {}
  void CalibrationPictureMoved() override { clock->Advance((std::stod(menu->TextCalibSpeed) + 1) * 2e-7); }
};

enum class Kind { LinkToFile, LinkToFolder, DanglingLink, Fifo, Device, LinkToDevZero, Folder, Huge };

const char* Describe(Kind kind) {
  switch (kind) {
    case Kind::LinkToFile: return "a link to a file outside";
    case Kind::LinkToFolder: return "a link to a folder outside";
    case Kind::DanglingLink: return "a dangling link";
    case Kind::Fifo: return "a FIFO";
    case Kind::Device: return "a device";
    case Kind::LinkToDevZero: return "a link to /dev/zero";
    case Kind::Folder: return "a folder";
    case Kind::Huge: return "a file of 65 MB";
  }
  return "";
}

// False when this system does not let the test make it (a device outside a privileged run).
bool Plant(Kind kind, const fs::path& at, const fs::path& outsideFile, const fs::path& outsideFolder) {
  fs::remove_all(at);
  switch (kind) {
    case Kind::LinkToFile: fs::create_symlink(outsideFile, at); return true;
    case Kind::LinkToFolder: fs::create_directory_symlink(outsideFolder, at); return true;
    case Kind::DanglingLink: fs::create_symlink(outsideFolder / "not there.txt", at); return true;
    case Kind::Fifo: return ::mkfifo(at.c_str(), 0666) == 0;
    case Kind::Device: return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    case Kind::LinkToDevZero: fs::create_symlink("/dev/zero", at); return true;
    case Kind::Folder: fs::create_directory(at); return true;
    case Kind::Huge: {
      WriteBytes(at, "");
      fs::resize_file(at, 65u * 1024 * 1024);
      return true;
    }
  }
  return false;
}

// What stands at a name, to see that it was left alone.
std::string Standing(const fs::path& at) {
  std::error_code ec;
  const fs::file_status s = fs::symlink_status(at, ec);
  if (fs::is_symlink(s)) return "link to " + fs::read_symlink(at, ec).string();
  if (fs::is_fifo(s)) return "FIFO";
  if (fs::is_character_file(s)) return "device";
  if (fs::is_directory(s)) return "folder";
  if (fs::is_regular_file(s)) return "file of " + std::to_string(fs::file_size(at, ec)) + " bytes";
  return "nothing";
}

struct HostileFolder {
  test::Harness h;
  test::TempFolder media, outside;
  fs::path victim = outside.path / "victim.txt";
  fs::path outsideFolder = outside.path / "documents";
  DesktopFileLocks locks;
  CalibratingView view;
  MainMenu menu{&view};

  HostileFolder() {
    h.clock.SetStep(0);
    h.cx.platform.locks = &locks;
    view.clock = &h.clock;
    view.menu = &menu;
    WriteBytes(victim, "the teacher's own file\n");
    fs::create_directories(outsideFolder);
    WriteBytes(outsideFolder / "letter.txt", "dear parents\n");
    // The delivered teacher, not yet calibrated; the data folder starts without it.
    StudentSettings delivered;
    delivered.AnimSpeed = -1;
    WriteBytes(media.path / "teacher.lgn", FormatStudentSettings(delivered));
    WriteBytes(media.path / "aobj_gong.wav", "x");
    // Ann, with an earlier record and switches of her own.
    StudentSettings ann;
    ann.AnimSpeed = 2000;
    WriteBytes(h.folder / "Ann.lgn", FormatStudentSettings(ann));
    h.cx.CurrentStudent = "Ann";
    h.cx.switches.acceptanceMs = 100;
    EXPECT_TRUE(WriteSwitchSettings(h.cx, "Ann"));
    EXPECT_TRUE(WriteProfile(h.cx, "Ann"));
    Play("Earlier");
    EXPECT_TRUE(h.cx.run.StatisticsFailure.empty());
    h.cx.CurrentStudent.clear();
    h.cx.switches = SwitchSettings{};
  }

  void Play(const std::string& title) {
    BeginActivityRecord(h.cx, title);
    h.clock.Advance(30);
    h.cx.run.LeftPresses = 3;
    h.cx.run.RightPresses = 1;
    WriteActivityStatistics(h.cx);
  }

  // Start-up on the folder, then what a teacher does: the student page, Ann logged on and a
  // record added, her options (settings, switches, profile) saved, her data viewed, a new student added. Returns the
  // seconds the start took.
  double UseTheProgram() {
    const auto start = std::chrono::steady_clock::now();
    FolderChoice choice;
    choice.media = media.path.string();
    choice.defaultData = h.folder.string();
    EXPECT_TRUE(UseFolders(h.cx, choice));
    EXPECT_EQ(menu.Form_Activate(h.cx), Activation::Shown);
    const std::chrono::duration<double> started = std::chrono::steady_clock::now() - start;

    menu.ImgSplashData_Click(h.cx);
    h.cx.CurrentStudent = "Ann";
    ReadStudentSettings(h.cx, "Ann");
    Play("Soccer");
    told.push_back(UnsavedRecordsMessage(h.cx.run.StatisticsFailure));
    WriteStudentSettings(h.cx, "Ann");
    WriteSwitchSettings(h.cx, "Ann");
    WriteProfile(h.cx, "Ann");
    menu.FillStudentList(h.cx);
    menu.ListLogon2.Select("Ann");
    menu.CmdViewStudentData_Click(h.cx);
    menu.CmdSpreadsheet_Click(h.cx);
    menu.TextAddLogon = "Bob";
    menu.CmdButAddLogon_Click(h.cx);
    told.insert(told.end(), h.dialogs.messages.begin(), h.dialogs.messages.end());
    return started.count();
  }

  bool Told(const std::string& text) const {
    for (const std::string& message : told) {
      if (message.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::string AllTold() const {
    std::string all;
    for (const std::string& message : told) all += "[" + message + "]\n";
    return all;
  }

  std::vector<std::string> told;
};

// One program per file ending, so that they run side by side.
struct PlantedAt : ::testing::TestWithParam<std::string> {};

TEST_P(PlantedAt, WhatIsPlantedAtAStudentsFileIsLeftAloneAndToldAndNothingOutsideChanges) {
  const std::string& ending = GetParam();
  {
    for (const Kind kind : {Kind::LinkToFile, Kind::LinkToFolder, Kind::DanglingLink, Kind::Fifo, Kind::Device,
                            Kind::LinkToDevZero, Kind::Folder, Kind::Huge}) {
      if (kind == Kind::Huge && ending == ".lock") continue;  // names no holder: waited for until stale
      SCOPED_TRACE(std::string(Describe(kind)) + " at Ann" + ending);
      HostileFolder f;
      const bool workingCopy = ending.ends_with(".new");
      // A working copy is planted for every student the program writes: Ann, the teacher
      // whose settings are copied in and calibrated, the student added.
      std::vector<fs::path> planted = {f.h.folder / ("Ann" + ending)};
      if (workingCopy) {
        planted.push_back(f.h.folder / ("teacher" + ending));
        planted.push_back(f.h.folder / ("Bob" + ending));
      }
      bool made = true;
      for (const fs::path& at : planted) made = made && Plant(kind, at, f.victim, f.outsideFolder);
      if (!made) continue;  // no device without the privilege to make one
      const std::map<std::string, std::string> outsideBefore = Contents(f.outside.path);
      const std::string standing = Standing(planted[0]);

      EXPECT_LT(f.UseTheProgram(), 2.0) << "the program starts at once";

      EXPECT_EQ(Contents(f.outside.path), outsideBefore) << "nothing outside the data folder changes";
      const fs::path ann = f.h.folder / ("Ann" + ending);
      const std::string report = ReadIfRegular(f.h.folder / "Ann.sta");
      const std::string table = ReadIfRegular(f.h.folder / "Ann.csv");
      if (ending != ".sta" && ending != ".csv") {
        EXPECT_NE(report.find("Activity: Earlier"), std::string::npos) << "the earlier record is kept";
        EXPECT_NE(table.find("\"Earlier\""), std::string::npos) << "the earlier record is kept";
      }
      if (ending == ".sta" || ending == ".csv") {
        EXPECT_EQ(Standing(ann), standing) << "what stands in the place of the records is left alone";
      }

      const std::string name = ann.string();
      if (workingCopy && kind != Kind::Folder) {
        // A working copy is the program's own: whatever stood there is replaced.
        EXPECT_EQ(f.h.cx.run.StatisticsFailure.notSaved, std::vector<std::string>{}) << f.AllTold();
        EXPECT_NE(report.find("Activity: Soccer"), std::string::npos) << "the new record is saved";
        EXPECT_TRUE(fs::is_regular_file(f.h.folder / "Bob.lgn")) << f.AllTold();
      } else if (workingCopy) {
        EXPECT_TRUE(f.Told(name + ": Is a directory")) << f.AllTold();
      } else if (kind == Kind::Huge) {
        const std::string limit = ending == ".lgn" ? "4 KB" : ending == ".switches" || ending == ".profile" ? "64 KB" : "64 MB";
        EXPECT_TRUE(f.Told(name + " is larger than " + limit) || f.Told(name + "\" is larger than " + limit))
            << f.AllTold();
      } else {
        EXPECT_TRUE(f.Told(name + " is not a regular file and is left alone") ||
                    f.Told(name + "\" is not a regular file and is left alone"))
            << f.AllTold();
      }
      if (ending == ".sta" || ending == ".csv") {
        EXPECT_EQ(std::count(f.h.shell.opened.begin(), f.h.shell.opened.end(), name), 0)
            << "no other program is handed what the link points to";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(HostileDataFolder, PlantedAt,
                         ::testing::Values(".lgn", ".lgn.new", ".switches", ".switches.new", ".profile", ".profile.new",
                                           ".sta", ".sta.new", ".csv", ".csv.new", ".lock"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(1);
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

// A student file made outside the program under a name that the program refuses for a new
// student: not a student, told once at the student page, left as it is.
TEST(HostileDataFolder, AFileUnderANameNoStudentCanHaveIsNotListedButToldAtTheStudentPage) {
  for (const std::string& name : {std::string(250, 'x'), std::string("Ann-Marie"), std::string(" Ann")}) {
    SCOPED_TRACE(name);
    HostileFolder f;
    const fs::path planted = f.h.folder / (name + ".lgn");
    WriteBytes(planted, FormatStudentSettings(StudentSettings{}));
    const std::string bytes = ReadBytes(planted);
    EXPECT_LT(f.UseTheProgram(), 2.0);
    EXPECT_EQ(std::count(f.menu.ListLogon.items.begin(), f.menu.ListLogon.items.end(), name), 0);
    EXPECT_EQ(std::count(f.menu.ListLogon2.items.begin(), f.menu.ListLogon2.items.end(), name), 0);
    int told = 0;
    for (const std::string& message : f.h.dialogs.messages) told += message.find("cannot be used as a student's file") != std::string::npos;
    EXPECT_EQ(told, 1) << f.AllTold();
    EXPECT_EQ(ReadBytes(planted), bytes);
  }
}

// The lock is the first file a write makes: when it cannot be made, the teacher is told why.
TEST(HostileDataFolder, ALockFileThatCannotBeMadeNamesTheReason) {
  test::TempFolder folder;
  DesktopFileLocks locks;
  const fs::path gone = folder.path / "unmounted share";
  const std::string lock = (gone / "Ann.lock").string();
  EXPECT_EQ(locks.Take(lock, 0).error, "the lock file " + lock + " cannot be made: the folder " + gone.string() + " is not there");
  if (::geteuid() == 0) return;  // no folder refuses its owner when that is root
  fs::create_directories(gone);
  fs::permissions(gone, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(locks.Take(lock, 0).error, "the lock file " + lock + " cannot be made: permission denied");
  fs::permissions(gone, fs::perms::owner_all);
}

}  // namespace
}  // namespace pv
