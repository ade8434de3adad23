// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The activity selection: lesson buttons, the stage, and handing the choice to the run.

#include <gtest/gtest.h>

#include <vector>

#include "activities/segment_table.h"
#include "frontend/model/segment_selection.h"
#include "runtime/driver.h"
#include "support/harness.h"

namespace pv {
namespace {

std::vector<int> Checked(const Context& cx) {
  std::vector<int> boxes;
  for (int i = 1; i <= 21; ++i) {
    if (cx.selection.CheckSegment[i]) boxes.push_back(i);
  }
  return boxes;
}

TEST(SegmentSelection, LessonButtonsTouchOnlyTheirLesson) {
  test::Harness h;
  SegmentSelection window;
  window.CheckAll(h.cx, 4);
  EXPECT_EQ(Checked(h.cx), (std::vector<int>{10, 11, 12}));
  window.CheckAll(h.cx, 7);
  window.CheckAll(h.cx, 6);
  window.UncheckAll(h.cx, 7);
  EXPECT_EQ(Checked(h.cx), (std::vector<int>{10, 11, 12, 17, 18, 19}));
  for (const LessonGroup& group : LessonGroups()) {
    SegmentSelection fresh;
    test::Harness other;
    fresh.CheckAll(other.cx, group.lesson);
    EXPECT_EQ(Checked(other.cx).front(), group.firstSegment);
    EXPECT_EQ(Checked(other.cx).back(), group.lastSegment);
  }
}

TEST(SegmentSelection, OnlySegment21RunsBasketballAlone) {
  test::Harness h;
  SegmentSelection window;
  h.cx.settings.NumIterations = 4;
  h.cx.selection.CheckSegment[21] = true;
  ASSERT_TRUE(window.CmdSegmentStart_Click(h.cx));
  EXPECT_EQ(h.cx.run.RunIterations, 4);
  for (int i = 1; i <= 21; ++i) EXPECT_EQ(h.cx.run.SegmentSelected[i], i == 21 ? 1 : 0) << i;

  static std::vector<int> ran;
  ran.clear();
  std::array<Segment, kSegmentCount> table = SegmentTable();
  for (Segment& segment : table) {
    segment.Run = [](Context& cx) {
      ran.push_back(-1);  // some other segment ran
      cx.run.QuitRequested = 1;
    };
  }
  table[20].Run = [](Context& cx) {
    ran.push_back(21);
    cx.run.QuitRequested = 1;
  };
  RunActivities(h.cx, table);
  EXPECT_EQ(ran, std::vector<int>{21});
  EXPECT_EQ(std::string(table[20].Activity), "basketball");
}

TEST(SegmentSelection, NothingCheckedAsksForASelectionAndChangesNothing) {
  test::Harness h;
  SegmentSelection window;
  h.cx.run.SegmentSelected[3] = 1;
  h.cx.run.RunIterations = 7;
  EXPECT_FALSE(window.CmdSegmentStart_Click(h.cx));
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{"Please make a selection"});
  EXPECT_EQ(h.cx.run.SegmentSelected[3], 1);
  EXPECT_EQ(h.cx.run.RunIterations, 7);
}

TEST(SegmentSelection, EveryShowingReturnsToStage1AndShowsTheStudent) {
  test::Harness h;
  SegmentSelection window;
  h.cx.run.SegmentSelected[5] = 1;
  window.Form_Load(h.cx);
  EXPECT_EQ(Checked(h.cx), std::vector<int>{5});
  h.cx.CurrentStudent = "Ann";
  h.cx.settings.NumIterations = 12;
  window.Form_Activate(h.cx);
  EXPECT_EQ(window.LabStudent, "Ann");
  EXPECT_EQ(window.labIterations, "12");
  window.OptStage_Click(h.cx, 2);
  EXPECT_EQ(h.cx.selection.Lesson4Stage, 2);
  window.Form_Activate(h.cx);
  EXPECT_EQ(window.OptStage, 1);
  EXPECT_EQ(h.cx.selection.Lesson4Stage, 1);
  EXPECT_EQ(Checked(h.cx), std::vector<int>{5});
}

TEST(SegmentSelection, CaptionsShowOneAmpersandForTwo) {
  EXPECT_EQ(ShownCaption(LessonGroups()[0].heading), "Lesson 1 - Single Switch Cause & Effect ");
  EXPECT_EQ(ShownCaption(kStagesHeading), "Stage 1 & Stage 2 Information");
  const std::string text = ShownCaption(StageInformationText());
  EXPECT_NE(text.find("as a two switch Cause & Effect activity."), std::string::npos);
  EXPECT_NE(text.find("is as follows:\n\nStudents"), std::string::npos);
  EXPECT_NE(text.find("the flipper.\n\n\nStage 1 disables"), std::string::npos);
  EXPECT_TRUE(text.ends_with("regardless of whether it is appropriate or not."));
}

}  // namespace
}  // namespace pv
