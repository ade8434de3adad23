// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/main_menu.h"

#include <algorithm>
#include <system_error>

#include "base/file_operations.h"
#include "base/translation.h"
#include "frontend/model/media_folder.h"
#include "frontend/model/speed_calibration.h"
#include "frontend/model/student_lists.h"
#include "frontend/model/voice_store.h"
#include "runtime/press_log.h"
#include "runtime/statistics.h"
#include "runtime/statistics_damage.h"
#include "runtime/statistics_records.h"
#include "state/context.h"
#include "students/goals_file.h"
#include "students/profile_file.h"
#include "students/settings_files.h"
#include "students/student_settings.h"
#include "students/switch_file.h"
#include "timing_sound/sound.h"

namespace pv {

const char* const kScreenTooSmallMessage = PV_TEXT(
    "MainMenu",
    "The screen resolution must be set to a minimum of 1024 x 768"
    "\n\n"
    "To change the screen resolution:"
    "\n\n"
    "1)  Right click on your desktop\n"
    "2)  Select properties\n"
    "3)  Select the 'Settings' tab\n"
    "4)  Change the screen resolution");

const char* const kFirstCalibrationMessage = PV_TEXT(
    "MainMenu",
    "The program will now calculate an initial animation speed.\n"
    "This is performed only once.\n\n"
    "If you would like to customize the animation speeds for individual students, \n"
    "click on the 'Options' button from the main menu and then click on the 'Speed Settings' button.");

const char* const kNoProgramForTheGuide = PV_TEXT(
    "MainMenu", "No program on this computer could open the user guide. It can be read in any web browser; it is the file\n\n%1");
const char* const kNoProgramForTheReport = PV_TEXT(
    "MainMenu", "No program on this computer could open the report. It can be read in any text editor; it is the file\n\n%1");
const char* const kNoProgramForTheTable = PV_TEXT(
    "MainMenu",
    "No program on this computer could open the table. It can be opened in any spreadsheet program; it is the "
    "file\n\n%1");

namespace {

constexpr int kMinimumScreenWidth = 1000;

void Message(Context& cx, const std::string& text) {
  cx.platform.dialogs->ShowMessage(text, kProgramTitle);
}

// One of the texts defined above, in the teacher's language.
std::string Translated(const char* text) { return Translate("MainMenu", text); }

void LetEventsRun(Context& cx) {
  cx.platform.events->DoEvents();
}

}  // namespace

std::string DataFolderNote(const std::string& dataFolder, const std::string& origin) {
  if (origin.empty()) return Fill(Translate("MainMenu", "The students' files are kept in %1"), {dataFolder});
  return Fill(Translate("MainMenu", "The students' files are kept in %1, %2"), {dataFolder, origin});
}

const char* const kCopyrightNotice = PV_TEXT("MainMenu", "Copyright 2026 The Parvendal developers.");
const char* const kLicenceNotice = PV_TEXT(
    "MainMenu",
    "Free software: the program under the GNU General Public License, version 3 or later; its pictures, "
    "sounds, music and guide under Creative Commons Attribution-ShareAlike 4.0. There is no warranty.");

void MainMenu::Show(SplashPanel p) {
  panel = p;
  if (view_) view_->Refresh();
}

Activation MainMenu::Form_Activate(Context& cx) {
  EnterMediaFolder(cx);
  FillLogonList(cx);
  ReadStudentSettings(cx, cx.CurrentStudent);
  if (cx.settings.AnimSpeed < 0) RunFirstCalibration(cx);
  if (static_cast<float>(cx.platform.screen->Size().width) < kMinimumScreenWidth) {
    Message(cx, Translated(kScreenTooSmallMessage));
    return Activation::ScreenTooSmall;
  }
  Show(SplashPanel::FrameMain);
  LetEventsRun(cx);
  if (MenuStartedOnce != 1) {
    // Once the menu shows: each student's lock is taken, on a shared folder perhaps far away.
    for (const std::string& student : ListStudentNames(cx)) BringTableUpToReport(cx, student);
    PlaySoundSync(cx, cx.InMediaFolder("aobj_gong.wav"), "DONT_LOOP");
    MenuStartedOnce = 1;
  }
  std::fill(cx.run.SegmentSelected.begin() + 1, cx.run.SegmentSelected.end(), 0);
  return Activation::Shown;
}

void MainMenu::RunFirstCalibration(Context& cx) {
  Message(cx, Translated(kFirstCalibrationMessage));
  Show(SplashPanel::FrameInitSpeed);
  LetEventsRun(cx);
  MeasuringTarget target;
  target.showCount = [this](const std::string& count) {
    TextCalibSpeed = count;
    if (view_) view_->Refresh();
  };
  target.placePicture = [this] {
    if (PicCalibrateLeft > kCalibrationEndTwips) PicCalibrateLeft = kCalibrationStartTwips;
  };
  target.movePicture = [this] {
    ++PicCalibrateLeft;
    if (view_) view_->CalibrationPictureMoved();
  };
  MeasureAnimationSpeed(cx, target);
  cx.settings.AnimSpeed = SpeedCount(TextCalibSpeed);
  // A faulty file is left for the teacher to put right in the options; the speed is kept
  // in memory and used meanwhile, and the teacher is told so.
  const bool saved = !SettingsFileIsFaulty(cx, cx.CurrentStudent) && WriteStudentSettings(cx, cx.CurrentStudent);
  const std::string complete = Translate("MainMenu", "Calculation Complete");
  Message(cx, saved ? complete
                    : complete + "\n\n" +
                          Fill(Translate("MainMenu", "The speed measured, %1, is not saved in the settings file of \"%2\": it is "
                                                     "used until the program ends, and saved when this student's options are saved."),
                               {std::to_string(cx.settings.AnimSpeed), TrimSpaces(cx.CurrentStudent)}));
  Show(SplashPanel::None);
}

void MainMenu::FillLogonList(Context& cx) {
  ListLogon.items = ReadStudentList(cx);
  ListLogon.Select(cx.CurrentStudent);
  if (view_) view_->Refresh();
}

void MainMenu::FillStudentList(Context& cx) {
  for (const UnusableStudentFile& file : ScanStudentFiles(cx).unusable) TellFaultOnce(cx, file.path, file.fault, file.message);
  ListLogon2.items = ReadStudentList(cx);
  ListLogon2.selected = -1;
  if (view_) view_->Refresh();
}

void MainMenu::ImgButSplashStart_Click(Context& cx) {
  FillLogonList(cx);
  Show(SplashPanel::FrameStartLogon);
}

void MainMenu::ImgSplashData_Click(Context& cx) {
  FillStudentList(cx);
  Show(SplashPanel::FrameStudent);
}

void MainMenu::ImgButSplashUG_Click(Context& cx) {
  const std::string guide = cx.InMediaFolder("aobj_user_guide.htm");
  if (!cx.platform.shell->OpenFile(guide)) Message(cx, Fill(Translated(kNoProgramForTheGuide), {guide}));
}

void MainMenu::ListLogon_Click(Context& cx, int index) {
  ListLogon.selected = index;
  const std::string* name = ListLogon.Selected();
  if (!name) return;
  if (!StillAStudent(cx, *name)) {
    FillLogonList(cx);
    return;
  }
  cx.CurrentStudent = *name;
  ReadStudentSettings(cx, cx.CurrentStudent);
}

void MainMenu::CmdLogonContinue_Click() { Show(SplashPanel::FrameMain); }

void MainMenu::CmdLogonBack_Click() { Show(SplashPanel::FrameMain); }

void MainMenu::CmdButAddLogon_Click(Context& cx) {
  if (const auto problem = StudentNameProblem(TextAddLogon)) {
    Message(cx, *problem);
    return;
  }
  if (const std::size_t longest = LongestStudentName(cx); TextAddLogon.size() > longest) {
    Message(cx, Fill(Translate("MainMenu", "A valid entry can be at most %1 characters long"), {std::to_string(longest)}));
    return;
  }
  if (StudentFileExists(cx, TextAddLogon, ".lgn")) {
    Message(cx, Translate("MainMenu", "A student by this name exists already, please enter a new name"));
    return;
  }
  const std::string previous = cx.CurrentStudent;
  cx.CurrentStudent = TextAddLogon;
  if (!WriteStudentSettings(cx, cx.CurrentStudent)) {
    cx.CurrentStudent = previous;
    return;
  }
  // The switches come along with the settings, as the student logged on until now has them.
  if (SwitchFileExists(cx, previous) || cx.switches != SwitchSettings{}) WriteSwitchSettings(cx, cx.CurrentStudent);
  if (ProfileFileExists(cx, previous) || cx.profile != PresentationProfile{}) WriteProfile(cx, cx.CurrentStudent);
  // And the goals (the press log is the previous student's own and stays with it).
  if (GoalsFileExists(cx, previous)) WriteGoals(cx, cx.CurrentStudent, ReadGoals(cx, previous));
  CopyStudentRecordings(*cx.platform.files, cx.DataFolder, previous, cx.CurrentStudent);
  ReadStudentSettings(cx, cx.CurrentStudent);
  FillLogonList(cx);
  FillStudentList(cx);
  TextAddLogon.clear();
  if (view_) view_->Refresh();
}

void MainMenu::CmdDeleteLogon_Click(Context& cx) {
  const std::string* selected = ListLogon2.Selected();
  if (selected && *selected == kTeacher) {
    Message(cx, Translate("MainMenu", "'teacher' is the default student, 'teacher' cannot be deleted"));
    return;
  }
  if (!selected) {
    Message(cx, Translate("MainMenu", "A student must be highlighted"));
    return;
  }
  const std::string name = *selected;
  if (!cx.platform.dialogs->AskOkCancel(
          Fill(Translate("MainMenu", "Are you sure you want to delete the student: %1"), {name}), kProgramTitle)) {
    return;
  }
  const std::optional<std::string> settingsFile = StudentFilePath(cx.DataFolder, name, ".lgn");
  const FileStatus removed = settingsFile ? cx.platform.files->Remove(*settingsFile) : FileStatus{};
  if (!settingsFile || !removed.Ok()) {
    const std::string reason = settingsFile ? removed.reason : std::make_error_code(std::errc::invalid_argument).message();
    Message(cx, Fill(Translate("MainMenu", "The student \"%1\" could not be removed: %2"), {name, reason}));
    return;
  }
  for (const char* extension : {".sta", ".csv", ".switches", ".profile", kUnfinishedWriteExtension, kPressLogExtension, ".goals"}) {
    cx.platform.files->Remove(*StudentFilePath(cx.DataFolder, name, extension));
  }
  RemoveStudentRecordings(*cx.platform.files, cx.DataFolder, name);
  cx.CurrentStudent = kTeacher;
  FillLogonList(cx);
  FillStudentList(cx);
}

const std::string* MainMenu::StudentWithData(Context& cx) {
  const std::string* selected = ListLogon2.Selected();
  if (!selected) {
    Message(cx, Translate("MainMenu", "Please select a student"));
    return nullptr;
  }
  if (*selected == kTeacher) {
    Message(cx, Translate("MainMenu", "Data is not gathered for the 'teacher' logon"));
    return nullptr;
  }
  return selected;
}

void MainMenu::OpenStudentData(Context& cx, const std::string& extension, const char* noProgram) {
  const std::string* selected = StudentWithData(cx);
  if (!selected) return;
  const std::optional<std::string> path = StudentFilePath(cx.DataFolder, *selected, extension);
  bool exists = false;
  std::string bytes;
  const FileStatus read =
      path ? cx.platform.files->Read(*path, kLargestStatisticsFile, exists, bytes) : FileStatus{};
  if (!path || (read.Ok() && !exists)) {
    Message(cx, Fill(Translate("MainMenu", "Data was not collected yet for %1"), {*selected}));
    return;
  }
  // A link or a special file planted in a shared folder is not handed to another program,
  // which would open (and perhaps save) what it points to.
  if (!read.Ok()) {
    Message(cx, Fill(Translate("MainMenu", "The data of %1 cannot be shown: %2."), {*selected, read.error}));
    return;
  }
  const std::optional<std::size_t> damaged =
      extension == ".sta" ? FirstDamagedReportLine(bytes) : FirstDamagedTableLine(bytes);
  if (damaged) TellFaultOnce(cx, *path, kDamagedFault, DamagedLineText(*path, *damaged));
  // Opened with the desktop's program for the file type; no command line is ever built.
  if (!cx.platform.shell->OpenFile(*path)) Message(cx, Fill(Translated(noProgram), {*path}));
}

void MainMenu::CmdViewStudentData_Click(Context& cx) { OpenStudentData(cx, ".sta", kNoProgramForTheReport); }

void MainMenu::CmdSpreadsheet_Click(Context& cx) { OpenStudentData(cx, ".csv", kNoProgramForTheTable); }

std::optional<std::string> MainMenu::CmdProgress_Click(Context& cx) {
  const std::string* selected = StudentWithData(cx);
  if (!selected) return std::nullopt;
  return *selected;
}

void MainMenu::CmdStudentBack_Click(Context& cx) {
  FillLogonList(cx);
  Show(SplashPanel::FrameMain);
}

}  // namespace pv
