// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activity selection window's logic: the 21 segment boxes under their lesson headings,
// "Check All" / "Uncheck All", the Lesson 4 stage, and starting a run.

#include <array>
#include <string>

namespace pv {

struct Context;

struct LessonGroup {
  int lesson;
  const char* heading;  // as written for a caption: "&&" stands for one "&"
  int firstSegment;
  int lastSegment;
  const char* checkAllName;    // object names of the lesson's two buttons ("" for Lesson 1)
  const char* uncheckAllName;
};

const std::array<LessonGroup, 7>& LessonGroups();
// Caption of the check box of segment 1..21.
const char* SegmentCaption(int segment);
// A caption as shown: each doubled "&" becomes one.
std::string ShownCaption(const std::string& caption);
// The stage explanation, built as one text.
std::string StageInformationText();

extern const char* const kStagesHeading;  // "Stage 1 && Stage 2 Information"

class SegmentSelection {
 public:
  // Once, when the window is first created: the boxes from SegmentSelected.
  void Form_Load(Context& cx);
  // Every showing: who is logged on, the repetitions, Stage 1.
  void Form_Activate(Context& cx);
  void OptStage_Click(Context& cx, int index);
  void CheckAll(Context& cx, int lesson);
  void UncheckAll(Context& cx, int lesson);
  void CmdStages_Click();
  void CmdStageClose_Click();
  // True when the run may start (the activity window is to be shown).
  bool CmdSegmentStart_Click(Context& cx);

  std::string LabStudent;
  std::string labIterations;
  int OptStage = 1;  // index of the chosen stage button
  bool FrameStagesVisible = false;
  std::string LabelStageText;
};

}  // namespace pv
