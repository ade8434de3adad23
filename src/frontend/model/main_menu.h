// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu window's logic: its panels, the two student lists, adding, removing and
// viewing students, the activation sequence and the first-run calibration.

#include <cstdint>
#include <optional>
#include <string>

#include "students/students.h"

namespace pv {

struct Context;

enum class SplashPanel { None, FrameMain, FrameStartLogon, FrameStudent, FrameInitSpeed };

// What the window that shows this model must do for it.
class MainMenuView {
 public:
  virtual ~MainMenuView() = default;
  // Panels, lists, texts changed: show the model as it is now.
  virtual void Refresh() = 0;
  // The calibration square moved (called 200 times a pass; keep it cheap).
  virtual void CalibrationPictureMoved() = 0;
};

enum class Activation { Shown, ScreenTooSmall };

constexpr int kCalibrationStartTwips = 300;
constexpr int kCalibrationEndTwips = 6000;
constexpr int kTwipsPerPixel = 15;

class MainMenu {
 public:
  explicit MainMenu(MainMenuView* view = nullptr) : view_(view) {}

  // Each showing of the window; ScreenTooSmall means the program must end now.
  Activation Form_Activate(Context& cx);
  void ImgButSplashStart_Click(Context& cx);
  void ImgSplashData_Click(Context& cx);
  void ImgButSplashUG_Click(Context& cx);
  void ListLogon_Click(Context& cx, int index);
  // The window goes on to the activity selection; the menu shows when it comes back.
  void CmdLogonContinue_Click();
  void CmdLogonBack_Click();
  void CmdButAddLogon_Click(Context& cx);
  void CmdDeleteLogon_Click(Context& cx);
  void CmdViewStudentData_Click(Context& cx);
  void CmdSpreadsheet_Click(Context& cx);
  // The student whose progress the window is to show: the one selected in the student
  // page, after the same checks as the two buttons beside it; none after a message.
  std::optional<std::string> CmdProgress_Click(Context& cx);
  void CmdStudentBack_Click(Context& cx);

  void FillLogonList(Context& cx);
  void FillStudentList(Context& cx);

  SplashPanel panel = SplashPanel::None;
  ListControl ListLogon;
  ListControl ListLogon2;
  std::string TextAddLogon;
  std::string TextCalibSpeed;
  int PicCalibrateLeft = kCalibrationStartTwips;  // twips on the black strip
  std::int16_t MenuStartedOnce = 0;

 private:
  void Show(SplashPanel p);
  void RunFirstCalibration(Context& cx);
  // The student selected in the student page, if one is and data are kept for the student;
  // otherwise none, after the message that says why.
  const std::string* StudentWithData(Context& cx);
  // Opens the report (".sta") or table (".csv") of the student selected in the student page;
  // `noProgram`, with the file's path for its %1, when no program on the computer opens it.
  void OpenStudentData(Context& cx, const std::string& extension, const char* noProgram);
  MainMenuView* view_;
};

// Which folder the students' files are kept in and who chose it, for the student page.
std::string DataFolderNote(const std::string& dataFolder, const std::string& origin);

// Who made the program and under which licences it may be copied, for the main menu's
// acknowledgement (translated under "MainMenu") and `--version`.
extern const char* const kCopyrightNotice;
extern const char* const kLicenceNotice;

// Texts of the main menu that more than one place shows, in English (translated under the
// context "MainMenu" where shown).
extern const char* const kScreenTooSmallMessage;
extern const char* const kFirstCalibrationMessage;
// %1 is the path of the guide, the report or the table.
extern const char* const kNoProgramForTheGuide;
extern const char* const kNoProgramForTheReport;
extern const char* const kNoProgramForTheTable;

}  // namespace pv
