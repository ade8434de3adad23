// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/movement.h"

#include <gtest/gtest.h>

#include "sprites/drawing.h"
#include "stage_fixture.h"

namespace pv::test {
namespace {

using MoveRoutine = void (*)(Context&, Sprite&, int, double);

struct MoveCase {
  const char* name;
  MoveRoutine move;
  int dx, dy;       // direction of the move
  bool target;      // amount is a coordinate to reach, not a count
  DrawMode mode;
  bool yields;
};

const MoveCase kMoves[] = {
    {"StepDown", StepDown, 0, 1, false, DrawMode::Masked, false},
    {"StepDownOpaque", StepDownOpaque, 0, 1, false, DrawMode::Opaque, false},
    {"StepRight", StepRight, 1, 0, false, DrawMode::Masked, false},
    {"StepRightOpaque", StepRightOpaque, 1, 0, false, DrawMode::Opaque, false},
    {"StepUpYielding", StepUpYielding, 0, -1, false, DrawMode::Masked, true},
    {"StepLeftYielding", StepLeftYielding, -1, 0, false, DrawMode::Masked, true},
    {"MoveDownTo", MoveDownTo, 0, 1, true, DrawMode::Masked, false},
    {"MoveDownToOpaque", MoveDownToOpaque, 0, 1, true, DrawMode::Opaque, false},
    {"MoveUpTo", MoveUpTo, 0, -1, true, DrawMode::Masked, false},
    {"MoveUpToAdditive", MoveUpToAdditive, 0, -1, true, DrawMode::Additive, false},
    {"MoveRightTo", MoveRightTo, 1, 0, true, DrawMode::Masked, false},
    {"MoveRightToOpaque", MoveRightToOpaque, 1, 0, true, DrawMode::Opaque, false},
    {"MoveLeftTo", MoveLeftTo, -1, 0, true, DrawMode::Masked, false},
    {"MoveLeftToOpaque", MoveLeftToOpaque, -1, 0, true, DrawMode::Opaque, false},
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

constexpr int kDistance = 7;

// The amount that moves the sprite `distance` pixels from (left, top) in the case's direction.
int AmountFor(const MoveCase& c, const Sprite& s, int distance) {
  if (!c.target) return distance;
  return c.dx != 0 ? s.Left + c.dx * distance : s.Top + c.dy * distance;
}

class EveryMove : public ::testing::TestWithParam<MoveCase> {};

// Starting positions: well inside the stage, and half off its left and top edges.
struct Start {
  int left, top;
};

TEST_P(EveryMove, LeavesSpriteAtStoredPlaceOverIntactSceneryAndPresentsEveryChange) {
  const MoveCase& c = GetParam();
  for (Start start : {Start{14, 11}, Start{-3, -2}}) {
    SCOPED_TRACE(start.left);
    SpriteStage st;
    st.PaintScenery();
    Sprite s = st.LoadHoled("mover", 6, 5);
    DrawSpriteAt(st.cx, s, start.left, start.top);
    const Surface clean = st.cx.win.PBSaveBack;
    const long delaysBefore = st.Delays();
    const int eventsBefore = st.h.events.Calls();

    c.move(st.cx, s, AmountFor(c, s, kDistance), 2.0);

    EXPECT_EQ(s.Left, start.left + c.dx * kDistance);
    EXPECT_EQ(s.Top, start.top + c.dy * kDistance);
    EXPECT_EQ(Differences(st.cx.win.PBACK, st.Expected(s, c.mode)), 0);
    EXPECT_EQ(Differences(st.cx.win.PBSaveBack, clean), 0);
    EXPECT_EQ(Differences(st.mirror.screen, st.cx.win.PBACK), 0) << "a change was not presented";
    EXPECT_EQ(st.Delays() - delaysBefore, kDistance);
    EXPECT_EQ(st.h.events.Calls() - eventsBefore, c.yields ? kDistance : 0);
    for (const Rect& r : st.mirror.rects) EXPECT_LE(r.w * r.h, (6 + 3) * (5 + 3)) << "presented more than a step";
    if (c.mode != DrawMode::Additive) {
      const Surface before = st.cx.win.PBACK;
      DrawSpriteAt(st.cx, s, s.Left, s.Top);
      EXPECT_EQ(Differences(st.cx.win.PBACK, before), 0) << "the sprite is not where it is stored";
    }
  }
}

TEST_P(EveryMove, NoMoveWhenCountIsNoneOrTargetIsReachedOrBehind) {
  const MoveCase& c = GetParam();
  SpriteStage st;
  st.PaintScenery();
  Sprite s = st.LoadHoled("mover", 6, 5);
  DrawSpriteAt(st.cx, s, 14, 11);
  const Surface before = st.cx.win.PBACK;
  const std::size_t presentsBefore = st.mirror.rects.size();
  for (int distance : {0, -3}) {
    c.move(st.cx, s, AmountFor(c, s, distance), 2.0);
    EXPECT_EQ(s.Left, 14);
    EXPECT_EQ(s.Top, 11);
  }
  EXPECT_EQ(Differences(st.cx.win.PBACK, before), 0);
  EXPECT_EQ(st.mirror.rects.size(), presentsBefore);
  EXPECT_EQ(st.Delays(), 0);
}

INSTANTIATE_TEST_SUITE_P(Movement, EveryMove, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Movement, StampedSpriteReappearsBehindAMoverAndAPlainDrawingIsWiped) {
  SpriteStage st;
  st.PaintScenery();
  Sprite stamped = st.LoadHoled("stamped", 6, 5, 1);
  Sprite drawnOnly = st.LoadHoled("drawn", 6, 5, 2);
  Sprite mover = st.LoadHoled("mover", 6, 5, 3);
  stamped.Left = 12;
  stamped.Top = 10;
  StampSprite(st.cx, stamped);
  const Surface scenery = st.cx.win.PBSaveBack;
  DrawSpriteAt(st.cx, drawnOnly, 22, 10);
  DrawSpriteAt(st.cx, mover, 2, 10);

  MoveRightTo(st.cx, mover, 32, 0);

  Surface expected = scenery;
  ComposeOnto(expected, st.cx.win.PBPic[mover.Slot], st.cx.win.PBMask[mover.Slot], 32, 10, DrawMode::Masked);
  EXPECT_EQ(Differences(st.cx.win.PBACK, expected), 0);
}

TEST(Movement, YieldingMoveHandlesAPressBeforeItsNextStep) {
  SpriteStage st;
  Sprite s = st.LoadHoled("mover", 6, 5);
  DrawSpriteAt(st.cx, s, 20, 10);
  int leftWhenHandled = 0;
  st.h.events.Call([&] { leftWhenHandled = s.Left; });
  StepLeftYielding(st.cx, s, 5, 0);
  EXPECT_EQ(leftWhenHandled, 19);
  EXPECT_EQ(s.Left, 15);
}

TEST(Movement, TargetBeyondSixteenBitsStopsAtTheEdgeOfTheRange) {
  SpriteStage st;
  Sprite s = st.LoadHoled("mover", 6, 5);
  s.Left = 32760;
  MoveRightTo(st.cx, s, 40000, 0);
  EXPECT_EQ(s.Left, 32767);
}

}  // namespace
}  // namespace pv::test
