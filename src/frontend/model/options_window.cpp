// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/options_window.h"

#include <algorithm>

#include "base/translation.h"
#include "frontend/model/speed_calibration.h"
#include "frontend/model/student_lists.h"
#include "state/context.h"
#include "students/profile_file.h"
#include "students/student_settings.h"
#include "students/switch_file.h"
#include "timing_sound/killtime.h"

namespace pv {

const char* const kSpeedRangeMessage =
    PV_TEXT("OptionsWindow", "The Animation Speed must be a number between 0 and 999999999");

namespace {

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void TakeOption(int selectedIndex, int buttons, std::int16_t& field) {
  if (selectedIndex >= 1 && selectedIndex <= buttons) field = static_cast<std::int16_t>(selectedIndex);
}

}  // namespace

void LoadOptionsControls(Context& cx, OptionsControls& controls) {
  ReadStudentSettings(cx, cx.CurrentStudent);
  const StudentSettings& s = cx.settings;
  controls.TextSpeed = std::to_string(s.AnimSpeed);
  controls.labMaxNumPresses = std::to_string(s.NumIterations);
  controls.OptMusic = s.MusicOn;
  controls.OptSwitchImageLeft = s.LeftSwitchImage;
  controls.OptSwitchImageRight = s.RightSwitchImage;
  controls.OptAudio = s.AudioPromptOn;
  controls.OptVisual = s.VisualPromptOn;
  controls.SliderSwitch = s.VisualPromptInterval;
  controls.SliderAudio = s.AudioPromptInterval;
  controls.Switches = cx.switches;
  controls.Profile = cx.profile;
  controls.Goals = ReadGoals(cx, cx.CurrentStudent);
}

void SaveOptionsControls(Context& cx, const OptionsControls& controls) {
  StudentSettings& s = cx.settings;
  // The speed box may hold what the teacher is still typing; only a number is taken.
  if (AllDigits(controls.TextSpeed)) {
    s.AnimSpeed = SpeedCount(controls.TextSpeed);
  }
  if (AllDigits(controls.labMaxNumPresses)) {
    s.NumIterations = static_cast<std::int16_t>(std::clamp<long long>(SpeedTextValue(controls.labMaxNumPresses), 1, 9999));
  }
  TakeOption(controls.OptMusic, 2, s.MusicOn);
  TakeOption(controls.OptSwitchImageLeft, 9, s.LeftSwitchImage);
  TakeOption(controls.OptSwitchImageRight, 9, s.RightSwitchImage);
  s.VisualPromptInterval = static_cast<std::int16_t>(std::clamp(controls.SliderSwitch, 1, 25));
  TakeOption(controls.OptAudio, 2, s.AudioPromptOn);
  TakeOption(controls.OptVisual, 2, s.VisualPromptOn);
  s.AudioPromptInterval = static_cast<std::int16_t>(std::clamp(controls.SliderAudio, 1, 25));
  WriteStudentSettings(cx, cx.CurrentStudent);
  // A student who never had switches of its own gets a switch file only when they change.
  cx.switches = controls.Switches;
  if (cx.switches != SwitchSettings{} || SwitchFileExists(cx, cx.CurrentStudent)) WriteSwitchSettings(cx, cx.CurrentStudent);
  // Likewise the profile: written only once the teacher has changed it.
  cx.profile = controls.Profile;
  if (cx.profile != PresentationProfile{} || ProfileFileExists(cx, cx.CurrentStudent)) WriteProfile(cx, cx.CurrentStudent);
  // Likewise a goals file, once the student has goals; a goal left with nothing to reach is
  // no goal.
  std::vector<Goal> goals;
  for (const Goal& g : controls.Goals) {
    if (g.HasMeasure()) goals.push_back(g);
  }
  if (!goals.empty() || GoalsFileExists(cx, cx.CurrentStudent)) WriteGoals(cx, cx.CurrentStudent, goals);
}

void OptionsWindow::Changed() {
  if (view_) view_->Refresh();
}

void OptionsWindow::StopSpeedLoops() {
  StopSpeedShow = 1;
  StopCalibration = 1;
  PicSpeedLeft = 0;
}

void OptionsWindow::Form_Activate(Context& cx) {
  ListLogonOptions.items = ReadStudentList(cx);
  LoadOptionsControls(cx, controls);
  ListLogonOptions.Select(cx.CurrentStudent);
  panel = OptionsPanel::FrameAllOptions;
  buttons = SpeedButtons{};
  assignment.Cancel();  // the window may have been closed while it waited for a press
  Changed();
}

void OptionsWindow::ShowPage(OptionsPanel page) {
  panel = page;
  if (page == OptionsPanel::FrameSwitchCheck) check.Reset();
  Changed();
}

void OptionsWindow::PageDone_Click(Context& cx) {
  panel = OptionsPanel::FrameAllOptions;
  assignment.Cancel();
  StopSpeedLoops();
  SaveOptionsControls(cx, controls);
  Changed();
}

void OptionsWindow::ListLogonOptions_Click(Context& cx, int index) {
  if (index < 0 || index >= static_cast<int>(ListLogonOptions.items.size())) {
    // No student is without a record here: the current one stays, and shows as chosen.
    Changed();
    return;
  }
  if (!StillAStudent(cx, ListLogonOptions.items[index])) {
    // Removed meanwhile: choosing it would make it again from the controls.
    ListLogonOptions.items = ReadStudentList(cx);
    ListLogonOptions.Select(cx.CurrentStudent);
    Changed();
    return;
  }
  StopSpeedLoops();
  assignment.Cancel();
  // The controls still hold the previous student's values: they are stored under that name.
  SaveOptionsControls(cx, controls);
  ListLogonOptions.selected = index;
  cx.CurrentStudent = ListLogonOptions.items[index];
  LoadOptionsControls(cx, controls);
  Changed();
}

void OptionsWindow::cmdAddPresses_Click() {
  const long long shown = SpeedTextValue(controls.labMaxNumPresses);
  if (shown < 9999) controls.labMaxNumPresses = std::to_string(shown + 1);
  Changed();
}

void OptionsWindow::CmdSubtractPresses_Click() {
  controls.labMaxNumPresses = std::to_string(std::max(1LL, SpeedTextValue(controls.labMaxNumPresses) - 1));
  Changed();
}

void OptionsWindow::CmdReset_Click() {
  controls.labMaxNumPresses = "3";
  Changed();
}

void OptionsWindow::CmdUnlimited_Click() {
  controls.labMaxNumPresses = "9999";
  Changed();
}

void OptionsWindow::CmdDone_Click(Context& cx) {
  StopSpeedLoops();
  SaveOptionsControls(cx, controls);
  LoadOptionsControls(cx, controls);
  Changed();
}

void OptionsWindow::CmdTestSpeed_Click(Context& cx) {
  buttons.CmdTestSpeed = false;
  buttons.CmdStopTest = buttons.CmdSpeedFaster = buttons.CmdSpeedSlower = buttons.CmdCalibrate = true;
  StopSpeedShow = 0;
  SpeedShowRunning = 1;
  StopCalibration = 1;
  Changed();
  auto moveTo = [&](int left) {
    PicSpeedLeft = left;
    if (view_) view_->SpeedPictureMoved();
  };
  while (StopSpeedShow == 0) {
    moveTo(kSpeedBoxHome);
    while (PicSpeedLeft + kSpeedBoxWidth < kSpeedStripWidth) {
      if (StopSpeedShow == 1) {
        moveTo(kSpeedBoxHome);
        SpeedShowRunning = 0;
        return;
      }
      if (controls.TextSpeed.empty()) {
        SpeedShowRunning = 0;
        return;
      }
      // A box holding more digits than a speed may have waits as the slowest speed does.
      Delay(SpeedCount(controls.TextSpeed));
      moveTo(PicSpeedLeft + 1);
      cx.platform.events->DoEvents();
    }
  }
  moveTo(kSpeedBoxHome);
  SpeedShowRunning = 0;
}

void OptionsWindow::CmdStopTest_Click() {
  StopSpeedShow = 1;
  StopCalibration = 1;
  buttons.CmdTestSpeed = true;
  buttons.CmdStopTest = buttons.CmdSpeedFaster = buttons.CmdSpeedSlower = buttons.CmdCalibrate = false;
  Changed();
}

void OptionsWindow::ApplySpeedStep(Context& cx, long long value, bool atLimit, const char* limitMessage) {
  controls.TextSpeed = std::to_string(value);
  Changed();
  if (atLimit) cx.platform.dialogs->ShowMessage(Translate("OptionsWindow", limitMessage), kProgramTitle);
  if (SpeedShowRunning == 0) CmdTestSpeed_Click(cx);
}

void OptionsWindow::CmdSpeedFaster_Click(Context& cx) {
  const SpeedStep step = FasterSpeed(SpeedTextValue(controls.TextSpeed));
  ApplySpeedStep(cx, step.value, step.atLimit, PV_TEXT("OptionsWindow", "Can't go any faster"));
}

void OptionsWindow::CmdSpeedSlower_Click(Context& cx) {
  // The record holds at most 999999999, and the box takes nine digits.
  const SpeedStep step = SlowerSpeed(SpeedTextValue(controls.TextSpeed));
  ApplySpeedStep(cx, step.value, step.atLimit, PV_TEXT("OptionsWindow", "Can't go any slower"));
}

void OptionsWindow::CmdCalibrate_Click(Context& cx) {
  buttons.CmdTestSpeed = buttons.CmdStopTest = buttons.CmdSpeedFaster = buttons.CmdSpeedSlower = false;
  buttons.CmdCalibrateCaption = kCalibratingCaption;
  buttons.CmdDone = false;
  Changed();
  StopCalibration = 0;
  MeasuringTarget target;
  target.showCount = [this](const std::string& count) {
    controls.TextSpeed = count;
    Changed();
  };
  target.placePicture = [this] {
    PicSpeedLeft = kSpeedBoxHome;
    if (view_) view_->SpeedPictureMoved();
  };
  target.movePicture = [this] {
    ++PicSpeedLeft;
    if (view_) view_->SpeedPictureMoved();
  };
  target.stopRequested = [this] { return StopCalibration == 1; };
  MeasureAnimationSpeed(cx, target);
  StopCalibration = 1;
  PicSpeedLeft = kSpeedBoxHome;
  if (view_) view_->SpeedPictureMoved();
  if (SpeedShowRunning == 0) CmdTestSpeed_Click(cx);
  buttons.CmdTestSpeed = false;
  buttons.CmdStopTest = buttons.CmdSpeedFaster = buttons.CmdSpeedSlower = true;
  buttons.CmdCalibrateCaption = kRecalibrateCaption;
  buttons.CmdCalibrate = true;
  buttons.CmdDone = true;
  Changed();
}

bool OptionsWindow::TextSpeed_KeyPress(int characterCode) {
  PicSpeedLeft = kSpeedBoxHome;
  if (view_) view_->SpeedPictureMoved();
  if (controls.TextSpeed.empty()) StopSpeedShow = 1;
  return (characterCode >= '0' && characterCode <= '9') || characterCode == 8;
}

bool OptionsWindow::TextSpeed_LostFocus(Context& cx) {
  if (!controls.TextSpeed.empty() && controls.TextSpeed.size() <= 9) return true;
  cx.platform.dialogs->ShowMessage(Translate("OptionsWindow", kSpeedRangeMessage), kProgramTitle);
  if (view_) view_->FocusTextSpeed();
  return false;
}

void OptionsWindow::CmdSpeedDone_Click(Context& cx) {
  StopSpeedLoops();
  buttons.CmdTestSpeed = true;
  buttons.CmdStopTest = buttons.CmdSpeedFaster = buttons.CmdSpeedSlower = buttons.CmdCalibrate = false;
  SaveOptionsControls(cx, controls);
  panel = OptionsPanel::FrameAllOptions;
  Changed();
}

}  // namespace pv
