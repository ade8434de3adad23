// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/scan_pointer.h"

#include <gtest/gtest.h>

#include "sprites/drawing.h"
#include "stage_fixture.h"

namespace pv::test {
namespace {

// Registers the arrow of a layout in the program folder: w x h, holed shape.
void AddArrow(SpriteStage& st, const std::string& name, int w, int h) {
  st.h.pictures.files[st.cx.InMediaFolder(name + ".jpg")] = ShapePicture(w, h, Holed, 9);
  st.h.pictures.files[st.cx.InMediaFolder(name + "_mask.jpg")] = ShapeMask(w, h, Holed);
}

Sprite Target(int left, int top, int w, int h) {
  Sprite s;
  s.Left = static_cast<std::int16_t>(left);
  s.Top = static_cast<std::int16_t>(top);
  s.Width = static_cast<std::int16_t>(w);
  s.Height = static_cast<std::int16_t>(h);
  return s;
}

// The stage as it was, with the arrow drawn at (x, y).
Surface WithArrow(const SpriteStage& st, const Surface& stage, int x, int y) {
  Surface e = stage;
  ComposeOnto(e, st.cx.win.PBScanPointer, st.cx.win.PBScanPointerMask, x, y, DrawMode::Masked);
  return e;
}

TEST(ScanPointer, StepsAlongARowAndWrapsToTheFirstTarget) {
  SpriteStage st(1024, 768);
  st.PaintScenery();
  AddArrow(st, "aobj_scan_arrow_down", 40, 50);
  SetSlotLayout(st.cx, "right", 3);
  InitScanPointer(st.cx);
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(AddScanTarget(st.cx, Target(200 + 250 * k, 400, 80, 60)));
  const Surface clean = st.cx.win.PBACK;

  const int expectedLeft[] = {236, 492, 748, 236};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    if (i > 0) NextScanTarget(st.cx);
    ShowScanPointer(st.cx);
    EXPECT_EQ(st.cx.sprites.ScanPointerLeft, expectedLeft[i]);
    EXPECT_EQ(st.cx.sprites.ScanPointerTop, 350);
    EXPECT_EQ(Differences(st.cx.win.PBACK, WithArrow(st, clean, expectedLeft[i], 350)), 0);
  }
  EXPECT_EQ(st.cx.sprites.ScanIndex, 1);
  EXPECT_EQ(Differences(st.mirror.screen, st.cx.win.PBACK), 0);
}

TEST(ScanPointer, ShowTwiceAndHideThenShowLeaveTheStageElsewhereUnchanged) {
  SpriteStage st;
  st.PaintScenery();
  AddArrow(st, "aobj_scan_arrow_down", 4, 5);
  SetSlotLayout(st.cx, "right", 2);
  InitScanPointer(st.cx);
  AddScanTarget(st.cx, Target(8, 20, 6, 6));
  AddScanTarget(st.cx, Target(24, 20, 6, 6));
  const Surface clean = st.cx.win.PBACK;
  const Surface shown = WithArrow(st, clean, 11, 15);  // 40 / 3 = 13.33 -> 13, minus 2

  ShowScanPointer(st.cx);
  EXPECT_EQ(Differences(st.cx.win.PBACK, shown), 0);
  ShowScanPointer(st.cx);
  EXPECT_EQ(Differences(st.cx.win.PBACK, shown), 0);
  HideScanPointer(st.cx);
  EXPECT_EQ(Differences(st.cx.win.PBACK, clean), 0);
  ShowScanPointer(st.cx);
  EXPECT_EQ(Differences(st.cx.win.PBACK, shown), 0);
  EXPECT_EQ(Differences(st.mirror.screen, st.cx.win.PBACK), 0);
}

TEST(ScanPointer, DownLayoutTouchesTheTargetsLeftEdgeCentredOnTheSlot) {
  SpriteStage st(60, 90);
  st.PaintScenery();
  AddArrow(st, "aobj_scan_arrow_right", 5, 4);
  SetSlotLayout(st.cx, "down", 2);
  InitScanPointer(st.cx);
  // The targets' own centres (12 and 72) are not the slot centres (30 and 60).
  AddScanTarget(st.cx, Target(30, 5, 10, 14));
  AddScanTarget(st.cx, Target(30, 65, 10, 14));
  const Surface clean = st.cx.win.PBACK;
  NextScanTarget(st.cx);
  ShowScanPointer(st.cx);
  EXPECT_EQ(st.cx.sprites.ScanPointerLeft, 25);
  EXPECT_EQ(st.cx.sprites.ScanPointerTop, 58);
  EXPECT_EQ(Differences(st.cx.win.PBACK, WithArrow(st, clean, 25, 58)), 0);
}

TEST(ScanPointer, TwentyFirstTargetIsRefusedWithAMessage) {
  SpriteStage st;
  AddArrow(st, "aobj_scan_arrow_down", 4, 5);
  SetSlotLayout(st.cx, "right", 20);
  InitScanPointer(st.cx);
  for (int k = 1; k <= 20; ++k) ASSERT_TRUE(AddScanTarget(st.cx, Target(k, 20, 1, 1)));
  Sprite extra = Target(99, 20, 1, 1);
  extra.Name = "aobj_extra_choice";
  EXPECT_FALSE(AddScanTarget(st.cx, extra));
  EXPECT_EQ(st.cx.sprites.ScanTargetCount, 20);
  EXPECT_EQ(st.cx.sprites.ScanTargets[20][1], 20);
  ASSERT_EQ(st.h.dialogs.messages.size(), 1u);
  EXPECT_NE(st.h.dialogs.messages[0].find("aobj_extra_choice"), std::string::npos);
}

TEST(ScanPointer, NothingIsDrawnWithoutAnArrowOrBeforeTheFirstShow) {
  SpriteStage st;
  st.PaintScenery();
  AddArrow(st, "aobj_scan_arrow_down", 4, 5);
  SetSlotLayout(st.cx, "right", 1);
  InitScanPointer(st.cx);  // an arrow from an earlier activity
  AddScanTarget(st.cx, Target(10, 20, 6, 6));
  ShowScanPointer(st.cx);
  HideScanPointer(st.cx);
  const Surface clean = st.cx.win.PBACK;

  InitScanPointer(st.cx);
  HideScanPointer(st.cx);  // never shown since: nothing to put back
  EXPECT_EQ(Differences(st.cx.win.PBACK, clean), 0);

  SetSlotLayout(st.cx, "diagonal", 1);
  InitScanPointer(st.cx);
  AddScanTarget(st.cx, Target(10, 20, 6, 6));
  ShowScanPointer(st.cx);
  EXPECT_EQ(Differences(st.cx.win.PBACK, clean), 0);
  EXPECT_EQ(st.cx.sprites.ScanPointerLeft, 0);
  EXPECT_EQ(st.cx.sprites.ScanPointerTop, 0);
}

TEST(ScanPointer, MissingArrowIsReportedByNameAndEndsTheActivity) {
  SpriteStage st;
  SetSlotLayout(st.cx, "right", 1);
  InitScanPointer(st.cx);
  ASSERT_FALSE(st.h.dialogs.messages.empty());
  EXPECT_NE(st.h.dialogs.messages[0].find("aobj_scan_arrow_down.jpg"), std::string::npos);
  EXPECT_EQ(st.cx.run.NextRequested, 1);
}

}  // namespace
}  // namespace pv::test
