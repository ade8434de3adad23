// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/segment_selection.h"

#include "base/translation.h"
#include "state/context.h"

namespace pv {

const char* const kStagesHeading = PV_TEXT("SegmentSelection", "Stage 1 && Stage 2 Information");

const std::array<LessonGroup, 7>& LessonGroups() {
  static const std::array<LessonGroup, 7> groups{{
      {1, PV_TEXT("SegmentSelection", "Lesson 1 - Single Switch Cause && Effect "), 1, 1, "", ""},
      {2, PV_TEXT("SegmentSelection", "Lesson 2 - Two Switches Operating Independently"), 2, 5, "ButCheck2", "butUncheck2"},
      {3, PV_TEXT("SegmentSelection", "Lesson 3 - Two Switches with Interaction Between Switches"), 6, 9, "butCheck3", "butUncheck3"},
      {4, PV_TEXT("SegmentSelection", "Lesson 4 - Go Get It by Step Scanning"), 10, 12, "butCheck4", "butUncheck4"},
      {5, PV_TEXT("SegmentSelection", "Level 5 - Errorless Step Scanning"), 13, 16, "butCheck5", "butUncheck5"},
      {6, PV_TEXT("SegmentSelection", "Level 6 - Purposeful Step Scanning"), 17, 19, "butCheck6", "butUncheck6"},
      {7, PV_TEXT("SegmentSelection", "Level 7 - Purposeful Step Scanning Games"), 20, 21, "butCheck7", "butUncheck7"},
  }};
  return groups;
}

const char* SegmentCaption(int segment) {
  static const std::array<const char*, 22> captions{
      "",
      PV_TEXT("SegmentSelection", "<Left Switch>  - Initiates Various Animations"),
      PV_TEXT("SegmentSelection", "<Left Switch> - Growing Circle              <Right Switch> - Car Moving"),
      PV_TEXT("SegmentSelection", "<Left Switch>  - Ball Falling                   <Right Switch> - Dog Barking"),
      PV_TEXT("SegmentSelection", "<Left Switch>  - Projectile Launched    < Right Switch> - Pinwheel Turning"),
      PV_TEXT("SegmentSelection", "<Left Switch>  - Checkers knocking     <Right Switch> - Light Bulb On and Off"),
      PV_TEXT("SegmentSelection", "Soccer:  <Left Switch>- Boy Kicks Ball from Left to Right   <Right Switch> : Right to Left"),
      PV_TEXT("SegmentSelection", "Ball Hitting Ball:  <Left Switch> Ball from Left to Right         <Right Switch> Right to Left"),
      PV_TEXT("SegmentSelection", "Billiards: <Left Switch> Rolls Ball in Front of Cue                 <Right Switch> Hits Ball with Cue"),
      PV_TEXT("SegmentSelection", "Bowling: <Left Switch> Rolls Ball                                        <Right Switch> Sets up Pins"),
      PV_TEXT("SegmentSelection", "Gator Game:  <Left Switch> Moves the Hammer          <Right Switch> Bops"),
      PV_TEXT("SegmentSelection", "Hit the Rocket:  <Left Switch> Moves Base                 <Right Switch> Shoots"),
      PV_TEXT("SegmentSelection", "Pinball:  <Left Switch> Moves Ball to Flipper                 <Right Switch> Activates Flipper"),
      PV_TEXT("SegmentSelection", "Arcade:                                   <Left Switch> Steps    <Right Switch> Launches a Projectile"),
      PV_TEXT("SegmentSelection", "Making a Face:                       <Left Switch> Steps    <Right Switch> Selects"),
      PV_TEXT("SegmentSelection", "Colored Buttons:                      <Left Switch> Steps    <Right Switch> Selects"),
      PV_TEXT("SegmentSelection", "Making a Face with Choices:  <Left Switch> Steps    <Right Switch> Selects"),
      PV_TEXT("SegmentSelection", "Setting the Table  :  <Left Switch> Steps        <Right Switch> Selects"),
      PV_TEXT("SegmentSelection", "Sounds:                   <Left Switch> Steps        <Right Switch> Selects"),
      PV_TEXT("SegmentSelection", "Pizza:                       <Left Switch> Steps        <Right Switch> Selects"),
      PV_TEXT("SegmentSelection", "Ring Toss:  <Left Switch> Moves Ring       <Right Switch> Drops Ring"),
      PV_TEXT("SegmentSelection", "Basketball:  <Left Switch> Moves Ball         <Right Switch> Bounces or Shoots"),
  };
  return segment >= 1 && segment <= 21 ? captions[segment] : "";
}

std::string ShownCaption(const std::string& caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    shown += caption[i];
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') ++i;
  }
  return shown;
}

std::string StageInformationText() {
  return Translate(
      "SegmentSelection",
      "Lesson 4 is divided into 2 stages.  Each activity will behave differently depending "
      "on whether stage 1 or stage 2 is checked. The reason why this lesson is divided into 2 stages "
      "is as follows:\n\nStudents may possibly perceive the three "
      "activities in Lesson 4 as a two switch Cause && Effect activity.   This is because sound and "
      "animation occur when either switch is pressed.  For example, in the pinball activity, the left "
      "switch moves the ball and the right switch activates the flipper.\n\n\n"
      "Stage 1 disables activation of the switch that shouldn't "
      "be pressed.  In the pinball example, the flipper will not activate until the ball is over the flipper. "
      "Once the ball is over the flipper, the left switch is deactivated and the ball cannot be moved anymore "
      "until the right switch activates the flipper.\n\n\n"
      "Stage 2 will allow either switch to be pressed regardless of whether it is appropriate or not.");
}

void SegmentSelection::Form_Load(Context& cx) {
  for (int i = 1; i <= 21; ++i) cx.selection.CheckSegment[i] = cx.run.SegmentSelected[i] == 1;
}

void SegmentSelection::Form_Activate(Context& cx) {
  LabStudent = cx.CurrentStudent;
  labIterations = std::to_string(cx.settings.NumIterations);
  OptStage_Click(cx, 1);
}

void SegmentSelection::OptStage_Click(Context& cx, int index) {
  OptStage = index;
  cx.selection.Lesson4Stage = static_cast<std::int16_t>(index);
}

namespace {

void SetLesson(Context& cx, int lesson, bool checked) {
  for (const LessonGroup& group : LessonGroups()) {
    if (group.lesson != lesson) continue;
    for (int i = group.firstSegment; i <= group.lastSegment; ++i) cx.selection.CheckSegment[i] = checked;
  }
}

}  // namespace

void SegmentSelection::CheckAll(Context& cx, int lesson) { SetLesson(cx, lesson, true); }

void SegmentSelection::UncheckAll(Context& cx, int lesson) { SetLesson(cx, lesson, false); }

void SegmentSelection::CmdStages_Click() {
  LabelStageText = StageInformationText();
  FrameStagesVisible = true;
}

void SegmentSelection::CmdStageClose_Click() { FrameStagesVisible = false; }

bool SegmentSelection::CmdSegmentStart_Click(Context& cx) {
  bool any = false;
  for (int i = 1; i <= 21; ++i) any |= cx.selection.CheckSegment[i];
  if (!any) {
    cx.platform.dialogs->ShowMessage(Translate("SegmentSelection", "Please make a selection"), kProgramTitle);
    return false;
  }
  cx.run.RunIterations = cx.settings.NumIterations;
  for (int i = 1; i <= 21; ++i) cx.run.SegmentSelected[i] = cx.selection.CheckSegment[i] ? 1 : 0;
  return true;
}

}  // namespace pv
