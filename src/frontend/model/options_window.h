// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options window's logic: the overview with its student list, the six pages, moving the
// record between the controls and the settings file, and the speed page's display and
// calibration (nested event loops ended by stop flags).

#include <cstdint>
#include <string>

#include "base/translation.h"
#include "frontend/model/switch_pages_model.h"
#include "state/presentation_profile.h"
#include "state/switch_settings.h"
#include "students/goals_file.h"
#include "students/students.h"

namespace pv {

struct Context;

enum class OptionsPanel {
  None,
  FrameAllOptions,
  FrameSwitchPromptInterval,
  FrameAudio,
  FrameMusic,
  FrameSwitchImage,
  FrameLevel1,
  FrameSpeed,
  FrameSwitchInputs,
  FrameSwitchCheck,
  FramePresentation,
  FrameGoals,
  FrameVoice,
};

// The values the option controls hold. An option group holds the index of its selected
// button (0 = none selected).
struct OptionsControls {
  std::string TextSpeed;
  std::string labMaxNumPresses;
  int OptMusic = 0;
  int OptSwitchImageLeft = 0;
  int OptSwitchImageRight = 0;
  int OptAudio = 0;
  int OptVisual = 0;
  int SliderSwitch = 1;
  int SliderAudio = 1;
  SwitchSettings Switches;  // the switch pages: the inputs of both switches and the two times
  PresentationProfile Profile;  // the presentation page
  std::vector<Goal> Goals;  // the goals page
};

// Captions of the calibration button: before the first calibration, while one runs, after
// (in English; the window translates them under "OptionsWindow").
constexpr const char* kCalibrateCaption = PV_TEXT("OptionsWindow", "Reset Default Speed");
constexpr const char* kCalibratingCaption = PV_TEXT("OptionsWindow", "Calculating...  Please Wait");
constexpr const char* kRecalibrateCaption = PV_TEXT("OptionsWindow", "Reset Speed");

struct SpeedButtons {
  bool CmdTestSpeed = true;
  bool CmdStopTest = false;
  bool CmdSpeedFaster = false;
  bool CmdSpeedSlower = false;
  bool CmdCalibrate = false;
  bool CmdDone = true;  // "Main Menu" on the overview
  std::string CmdCalibrateCaption = kCalibrateCaption;
};

// Reads the record of CurrentStudent into the controls.
void LoadOptionsControls(Context& cx, OptionsControls& controls);
// Takes every control into the record and writes it for CurrentStudent.
void SaveOptionsControls(Context& cx, const OptionsControls& controls);

class OptionsView {
 public:
  virtual ~OptionsView() = default;
  virtual void Refresh() = 0;
  // The speed box moved one pixel (many times a second while the display runs).
  virtual void SpeedPictureMoved() = 0;
  virtual void FocusTextSpeed() = 0;
};

constexpr int kSpeedStripWidth = 400;  // pixels
constexpr int kSpeedBoxWidth = 27;
constexpr int kSpeedBoxHome = 25;

extern const char* const kSpeedRangeMessage;

class OptionsWindow {
 public:
  explicit OptionsWindow(OptionsView* view = nullptr) : view_(view) {}

  void Form_Activate(Context& cx);
  // The page buttons. The switch check counts from its opening.
  void ShowPage(OptionsPanel page);
  // "Done" of the pages other than the speed page.
  void PageDone_Click(Context& cx);
  void ListLogonOptions_Click(Context& cx, int index);
  void cmdAddPresses_Click();
  void CmdSubtractPresses_Click();
  void CmdReset_Click();
  void CmdUnlimited_Click();
  // "Main Menu": stores everything; the window then gives way to the main menu.
  void CmdDone_Click(Context& cx);

  // The speed page.
  void CmdTestSpeed_Click(Context& cx);
  void CmdStopTest_Click();
  void CmdSpeedFaster_Click(Context& cx);
  void CmdSpeedSlower_Click(Context& cx);
  void CmdCalibrate_Click(Context& cx);
  // A character typed into TextSpeed; false means the key is discarded.
  bool TextSpeed_KeyPress(int characterCode);
  // False when the focus must go back to TextSpeed (the message has been shown).
  bool TextSpeed_LostFocus(Context& cx);
  void CmdSpeedDone_Click(Context& cx);

  OptionsPanel panel = OptionsPanel::None;
  ListControl ListLogonOptions;
  OptionsControls controls;
  SwitchAssignment assignment;  // the switch inputs page, over controls.Switches
  SwitchCheck check;            // the switch check page
  SpeedButtons buttons;
  int PicSpeedLeft = 0;
  std::int16_t StopSpeedShow = 0;
  std::int16_t SpeedShowRunning = 0;
  std::int16_t StopCalibration = 0;

 private:
  void Changed();
  void StopSpeedLoops();
  void ApplySpeedStep(Context& cx, long long value, bool atLimit, const char* limitMessage);
  OptionsView* view_;
};

}  // namespace pv
