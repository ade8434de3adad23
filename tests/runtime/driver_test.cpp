// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "runtime/driver.h"
#include "runtime/keys.h"
#include "runtime/switch_wait.h"
#include "sprites/picture_pool.h"
#include "support/harness.h"
#include "support/resident_memory.h"
#include "timing_sound/sound.h"

namespace pv {
namespace {

// The routines of the test table record which segment ran; what they do besides is set per test.
std::vector<int> ran;
std::function<void(Context&, int)> body;

template <int N>
void Record(Context& cx) {
  ran.push_back(N);
  if (body) body(cx, N);
}

const std::array<Segment, 3> kTable{{
    {3, "three", Record<3>},
    {7, "seven", Record<7>},
    {9, "nine", Record<9>},
}};

// Waits the way an activity does: lets events run until "Next" or "Activities".
void WaitLikeAnActivity(Context& cx) {
  while (cx.run.NextRequested != 1 && cx.run.QuitRequested != 1) cx.platform.events->DoEvents();
  cx.run.NextRequested = 0;
}

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ran.clear();
    body = nullptr;
    h.Touch("com_stop.wav");
  }
  void Select(std::initializer_list<int> segments) {
    for (int s : segments) {
      h.cx.run.SegmentSelected[s] = 1;
      h.cx.selection.CheckSegment[s] = true;
    }
  }
  test::Harness h;
};

TEST_F(DriverTest, SelectedSegmentsRunInACycleUntilActivities) {
  Select({3, 7});
  body = [](Context& cx, int) {
    if (ran.size() == 5) CmdQuit_Click(cx);
  };
  RunActivities(h.cx, kTable);
  EXPECT_EQ(ran, (std::vector<int>{3, 7, 3, 7, 3}));
  EXPECT_EQ(h.cx.run.QuitRequested, 0);
}

TEST_F(DriverTest, ActivitiesDuringTheFirstOfTwoEndsTheRunAfterIt) {
  Select({3, 9});
  h.events.ClickQuit();
  body = [](Context& cx, int) { WaitLikeAnActivity(cx); };
  RunActivities(h.cx, kTable);
  EXPECT_EQ(ran, std::vector<int>{3});
  EXPECT_FALSE(h.cx.selection.CheckSegment[3]);
  EXPECT_TRUE(h.cx.selection.CheckSegment[9]) << "a segment that did not run keeps its box";
}

TEST_F(DriverTest, NextGoesOnToTheNextSelectedSegmentOnAFreshStage) {
  Select({3, 7, 9});
  h.events.ClickNext().ClickNext().ClickQuit();
  std::vector<int> iterationAtStart;
  std::vector<Pixel> markAtStart;
  body = [&](Context& cx, int) {
    iterationAtStart.push_back(cx.run.IterationNumber);
    markAtStart.push_back(cx.win.PBACK.At(10, 10));
    cx.run.IterationNumber = 5;
    cx.win.PBACK.Set(10, 10, 0xFFFFFF);
    WaitLikeAnActivity(cx);
  };
  RunActivities(h.cx, kTable);
  EXPECT_EQ(ran, (std::vector<int>{3, 7, 9}));
  EXPECT_EQ(iterationAtStart, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(markAtStart, (std::vector<Pixel>{0, 0, 0})) << "each activity starts on a black stage";
  for (int s : {3, 7, 9}) EXPECT_FALSE(h.cx.selection.CheckSegment[s]) << s;
}

TEST_F(DriverTest, ARunRestartsTheRewardRotationAndArmsTheKeys) {
  Select({7});
  h.cx.run.RewardIndex = 4;
  h.cx.win.KeyReleased = 0;
  body = [](Context& cx, int) {
    EXPECT_EQ(cx.run.RewardIndex, 0);
    EXPECT_EQ(cx.win.KeyReleased, 1);
    CmdQuit_Click(cx);
  };
  RunActivities(h.cx, kTable);
  EXPECT_EQ(ran, std::vector<int>{7});
}

// "Next" clicked while an activity animates is seen after the action: that activity ends
// without waiting again, so the wait that would have cleared AbortWait never runs. The next
// activity's first wait must still wait for a press.
TEST_F(DriverTest, NextSeenAfterAnActionDoesNotCutTheNextActivitysFirstWait) {
  Select({3, 7});
  double waited = -1;
  body = [&](Context& cx, int n) {
    if (n == 3) {
      CmdNext_Click(cx);  // during its last animation
      cx.run.NextRequested = 0;
      return;
    }
    h.events.NotBefore(h.clock.Now() + 1.0).Press(kKeySpace);
    SwitchPicture left, right;
    const double start = h.clock.Now();
    WaitForSwitch(cx, left, right);
    waited = h.clock.Now() - start;
    CmdQuit_Click(cx);
  };
  RunActivities(h.cx, kTable);
  EXPECT_EQ(ran, (std::vector<int>{3, 7}));
  EXPECT_GE(waited, 1.0) << "the wait lasted until the press";
}

// As an activity's effect does when one of its pictures cannot be read.
void LoadAMissingPicture(Context& cx) {
  Surface picture;
  LoadPictureFile(cx, "aobj_gone.jpg", picture);
}

TEST_F(DriverTest, AnActivityThatEndedOnAMissingPictureLeavesTheRunAndItIsNamedOnce) {
  Select({3, 7, 9});
  h.events.ClickNext().ClickNext().ClickQuit();
  body = [](Context& cx, int n) {
    if (n != 7) LoadAMissingPicture(cx);
    WaitLikeAnActivity(cx);
  };
  RunActivities(h.cx, kTable);
  EXPECT_EQ(ran, (std::vector<int>{3, 7, 9, 7, 7})) << "3 and 9 do not start again";
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{"Cannot open picture file aobj_gone.jpg"});
  EXPECT_FALSE(h.cx.selection.CheckSegment[7]) << "the segment that ran is cleared";
  for (int s : {3, 9}) EXPECT_TRUE(h.cx.selection.CheckSegment[s]) << s << " never ran: its box stays ticked";
}

TEST_F(DriverTest, WhenNoSelectedActivityCanShowItsPicturesTheRunEnds) {
  Select({3});
  body = [](Context& cx, int) {
    LoadAMissingPicture(cx);
    WaitLikeAnActivity(cx);
  };
  RunActivities(h.cx, kTable);
  EXPECT_EQ(ran, std::vector<int>{3});
  EXPECT_EQ(h.cx.run.QuitRequested, 0);
}

TEST_F(DriverTest, NothingSelectedRunsNothing) {
  RunActivities(h.cx, kTable);
  EXPECT_TRUE(ran.empty());
}

TEST_F(DriverTest, ButtonsStopTheSoundAndAbandonTheWait) {
  CmdNext_Click(h.cx);
  EXPECT_EQ(h.cx.run.NextRequested, 1);
  EXPECT_EQ(h.cx.run.AbortWait, kTrue);
  h.cx.run.AbortWait = kFalse;
  CmdQuit_Click(h.cx);
  EXPECT_EQ(h.cx.run.QuitRequested, 1);
  EXPECT_EQ(h.cx.run.AbortWait, kTrue);
  EXPECT_EQ(h.audio.WavsPlayed(), (std::vector<std::string>{"com_stop.wav", "com_stop.wav"}));
}

TEST_F(DriverTest, PrepareActivityScreenResetsTheStageAndPlacesTheControls) {
  h.SetWindowSize(1280, 800);
  h.cx.win.PBACK.Fill(0x123456);
  h.cx.sprites.SlotInUse.fill(1);
  h.cx.sprites.SlotLayout = "right";
  h.cx.sprites.SlotCount = 3;
  h.cx.sprites.ScanTargetCount = 4;
  h.cx.win.LabRemainLeft.Visible = true;
  PrepareActivityScreen(h.cx);

  const ActivityWindow& w = h.cx.win;
  EXPECT_EQ(w.PBACK.Width(), 1280);
  EXPECT_EQ(w.PBACK.Height(), 800);
  EXPECT_EQ(w.PBACK, Surface(1280, 800, 0));
  EXPECT_EQ(w.PBSaveBack, w.PBACK);
  EXPECT_EQ(w.PBTemp.Width(), 700);
  EXPECT_EQ(w.PBBltTemp.Height(), 550);
  EXPECT_EQ(h.cx.sprites.Grid.ScreenWidthPx, 1280);
  EXPECT_EQ(h.cx.sprites.SlotInUse, (std::array<std::int16_t, kPoolSize>{}));
  EXPECT_EQ(h.cx.sprites.SlotLayout, "");
  EXPECT_EQ(h.cx.sprites.SlotCount, 0);
  EXPECT_EQ(h.cx.sprites.ScanTargetCount, 0);
  EXPECT_EQ(w.CmdNext.Left, 0);
  EXPECT_EQ(w.CmdQuit.Left, 1280 - w.CmdQuit.Width);
  EXPECT_EQ(w.CmdQuit.Top, 0);
  EXPECT_EQ(w.LabLitRemainRight.Left, w.CmdQuit.Left);
  EXPECT_EQ(w.LabLitRemainLeft.Top, w.CmdNext.Top + w.CmdNext.Height + 1);
  EXPECT_EQ(w.LabRemainRight.Top, w.LabLitRemainRight.Top + w.LabLitRemainRight.Height + 1);
  for (const Control* c : {&w.LabLitRemainLeft, &w.LabRemainLeft, &w.LabLitRemainRight, &w.LabRemainRight})
    EXPECT_FALSE(c->Visible);
  EXPECT_TRUE(w.CmdNext.Visible && w.CmdQuit.Visible);
  EXPECT_EQ(h.view.focusStage, 1);
  EXPECT_EQ(h.audio.WavsPlayed(), std::vector<std::string>{"com_stop.wav"});
  ASSERT_FALSE(h.presenter.presented.empty());
  EXPECT_EQ(h.presenter.presented.back(), (Rect{0, 0, 1280, 800}));
}

TEST_F(DriverTest, AnActivityStartsOnBlackThatTakesNoMemoryAndWithoutTheLastOnesPictures) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer writes an eighth of every allocation's size in its shadow";
#endif
  constexpr int kSide = 4096;  // a stage and a clean background of 64 MB each
  h.SetWindowSize(kSide, kSide);
  const double before = test::ResidentBytes();
  PrepareActivityScreen(h.cx);
  ActivityWindow& w = h.cx.win;
  EXPECT_LT(test::ResidentBytes() - before, 2.0 * 4 * kSide * kSide / 8) << "the black stage was written whole";
  for (const Surface* s : {&w.PBACK, &w.PBSaveBack}) {
    EXPECT_EQ(s->Width(), kSide);
    EXPECT_EQ(s->At(0, 0), 0u);
    EXPECT_EQ(s->At(kSide - 1, kSide - 1), 0u);
  }

  // The last activity's pictures are not kept in slots the next one may not use.
  w.PBPic[3].Resize(50, 40, 0x445566);
  w.PBMask[3].Resize(50, 40, 0xFFFFFF);
  PrepareActivityScreen(h.cx);
  EXPECT_EQ(w.PBPic[3].Pixels().capacity(), 0u);
  EXPECT_EQ(w.PBMask[3].Pixels().capacity(), 0u);
}

TEST_F(DriverTest, AfterTheRunEverySurfaceOfTheActivitiesIsFreedAndTheAudioLetsGo) {
  h.SetWindowSize(1280, 800);
  PrepareActivityScreen(h.cx);
  ActivityWindow& w = h.cx.win;
  const std::vector<Surface*> surfaces{
      &w.PBACK,           &w.PBSaveBack,        &w.PBTemp,         &w.PBBltTemp,           &w.PBScanPointer,
      &w.PBScanPointerMask, &w.PBScanPointerBack, &w.PBSwitchLeft,  &w.PBSwitchMaskLeft,    &w.PBSwitchSaveBackLeft,
      &w.PBSwitchRight,   &w.PBSwitchMaskRight, &w.PBSwitchSaveBackRight, &w.PBPic.front(), &w.PBPic.back(),
      &w.PBMask.front(),  &w.PBMask.back()};
  for (Surface* s : surfaces) {
    if (s->IsEmpty()) s->Resize(30, 20, 0x445566);
  }
  ReleaseActivityMemory(h.cx);
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    EXPECT_TRUE(surfaces[i]->IsEmpty()) << i;
    EXPECT_EQ(surfaces[i]->Pixels().capacity(), 0u) << "surface " << i << " is cleared but keeps its pixels";
  }
  EXPECT_EQ(h.audio.released, 1);

  // The next run makes its stage again.
  PrepareActivityScreen(h.cx);
  EXPECT_EQ(w.PBACK, Surface(1280, 800, 0));
  EXPECT_EQ(w.PBSaveBack, w.PBACK);
}

}  // namespace
}  // namespace pv
