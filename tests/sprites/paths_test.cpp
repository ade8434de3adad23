// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/paths.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "sprites/drawing.h"
#include "sprites/movement.h"
#include "sprites/picture_pool.h"
#include "stage_fixture.h"

namespace pv::test {
namespace {

Sprite LoadSolid(SpriteStage& st, const std::string& name, int w, int h) {
  const Shape all = [](int, int) { return true; };
  st.AddPicture(name, ShapePicture(w, h, all), ShapeMask(w, h, all));
  Sprite s;
  LoadSprite(st.cx, s, name);
  return s;
}

// The mover's positions step by step, read from the patches presented: a patch reaches one
// pixel beyond the mover's right and bottom edges before the step (the left and top edges
// may be clipped by the stage).
struct Path {
  int xSteps = 0, ySteps = 0;
  bool oneAxisPixelAtMost = true;
};

Path PathOf(const std::vector<Rect>& patches, const Sprite& mover) {
  Path p;
  const auto left = [&](std::size_t i) { return patches[i].x + patches[i].w - mover.Width - 1; };
  const auto top = [&](std::size_t i) { return patches[i].y + patches[i].h - mover.Height - 1; };
  for (std::size_t i = 0; i < patches.size(); ++i) {
    const int x = left(i), y = top(i);
    const int nx = i + 1 < patches.size() ? left(i + 1) : mover.Left;
    const int ny = i + 1 < patches.size() ? top(i + 1) : mover.Top;
    p.xSteps += std::abs(nx - x);
    p.ySteps += std::abs(ny - y);
    p.oneAxisPixelAtMost &= std::abs(nx - x) <= 1 && std::abs(ny - y) <= 1;
  }
  return p;
}

TEST(ApproachSprite, ExampleFromTheLeftMovesDiagonallyWithoutOvershoot) {
  SpriteStage st(400, 200);
  st.PaintScenery();
  Sprite mover = LoadSolid(st, "mover", 40, 40);
  Sprite fixed = LoadSolid(st, "fixed", 50, 80);
  fixed.Left = 300, fixed.Top = 100;
  DrawSpriteAt(st.cx, mover, 0, 100);
  st.mirror.rects.clear();

  ApproachSprite(st.cx, mover, fixed, "left", 0);

  EXPECT_EQ(mover.Left, 259);
  EXPECT_EQ(mover.Top, 120);
  const Path path = PathOf(st.mirror.rects, mover);
  EXPECT_EQ(path.xSteps, 259);
  EXPECT_EQ(path.ySteps, 20);
  EXPECT_TRUE(path.oneAxisPixelAtMost);
  EXPECT_EQ(static_cast<std::size_t>(st.Delays()), st.mirror.rects.size());
  EXPECT_EQ(Differences(st.cx.win.PBACK, st.Expected(mover, DrawMode::Masked)), 0);
  EXPECT_EQ(Differences(st.mirror.screen, st.cx.win.PBACK), 0);
}

struct SideCase {
  const char* side;
  int left, top;  // where a 40 x 40 mover ends beside a 50 x 80 sprite at (100, 60)
};

TEST(ApproachSprite, EndsOnePixelBesideTheFixedSpriteOnEverySide) {
  const SideCase cases[] = {
      {"right", 151, 80},       {"left", 59, 80},         {"top", 105, 19},
      {"bottom", 105, 141},     {"rightbottom", 151, 100}, {"leftbottom", 59, 100},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.side);
    SpriteStage st(300, 260);
    st.PaintScenery();
    Sprite mover = LoadSolid(st, "mover", 40, 40);
    Sprite fixed = LoadSolid(st, "fixed", 50, 80);
    fixed.Left = 100, fixed.Top = 60;
    // Start below and to the right: "top" and "left" must pass over the fixed sprite.
    DrawSpriteAt(st.cx, mover, 230, 200);
    st.mirror.rects.clear();
    ApproachSprite(st.cx, mover, fixed, c.side, 0);
    EXPECT_EQ(mover.Left, c.left);
    EXPECT_EQ(mover.Top, c.top);
    const Path path = PathOf(st.mirror.rects, mover);
    EXPECT_EQ(path.xSteps, std::abs(c.left - 230));
    EXPECT_EQ(path.ySteps, std::abs(c.top - 200));
    EXPECT_TRUE(path.oneAxisPixelAtMost);
    EXPECT_EQ(Differences(st.cx.win.PBACK, st.Expected(mover, DrawMode::Masked)), 0);
  }
}

TEST(ApproachSprite, UnknownSideDoesNothing) {
  SpriteStage st;
  Sprite mover = st.LoadHoled("mover", 6, 5);
  Sprite fixed = st.LoadHoled("fixed", 6, 5);
  fixed.Left = 30;
  ApproachSprite(st.cx, mover, fixed, "Left", 0);
  EXPECT_EQ(mover.Left, 0);
  EXPECT_EQ(st.Delays(), 0);
}

using Glide = void (*)(Context&, Sprite&, double);

struct GlideCase {
  const char* name;
  Glide glide;
  DrawMode mode;
  const char* layout;
  int fromSlot;
  int expectedSlot, expectedPosition, expectedSteps;
};

TEST(GlideToNextSlot, MovesForwardAndWrapsFromTheLastSlot) {
  // Stage 80 x 60, 3 slots: centres 20, 40, 60 across and 15, 30, 45 down; sprite 6 x 4.
  const GlideCase cases[] = {
      {"masked 1 to 2", GlideToNextSlot, DrawMode::Masked, "right", 1, 2, 37, 20},
      // Leaves across the right edge (57 to 81), re-enters from -6 to 17.
      {"masked 3 wraps to 1", GlideToNextSlot, DrawMode::Masked, "right", 3, 1, 17, 24 + 23},
      {"opaque 3 wraps to 1", GlideToNextSlotOpaque, DrawMode::Opaque, "right", 3, 1, 17, 24 + 23},
      {"masked down 2 to 3", GlideToNextSlot, DrawMode::Masked, "down", 2, 3, 43, 15},
      // Leaves across the bottom (43 to 61), re-enters from -4 to 13.
      {"opaque down 3 wraps to 1", GlideToNextSlotOpaque, DrawMode::Opaque, "down", 3, 1, 13, 18 + 17},
  };
  for (const GlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteStage st(80, 60);
    st.PaintScenery();
    Sprite s = st.LoadHoled("s", 6, 4);
    SetSlotLayout(st.cx, c.layout, 3);
    DrawSpriteAtSlot(st.cx, s, 10, 10, c.fromSlot);

    c.glide(st.cx, s, 0);

    const bool across = std::string(c.layout) == "right";
    EXPECT_EQ(s.SlotNumber, c.expectedSlot);
    EXPECT_EQ(across ? s.Left : s.Top, c.expectedPosition);
    EXPECT_EQ(across ? s.Top : s.Left, 10);
    EXPECT_EQ(st.Delays(), c.expectedSteps);
    EXPECT_EQ(Differences(st.cx.win.PBACK, st.Expected(s, c.mode)), 0);
    EXPECT_EQ(Differences(st.mirror.screen, st.cx.win.PBACK), 0);
  }
}

TEST(GlideToNextSlot, OtherLayoutOnlyRenumbers) {
  SpriteStage st;
  Sprite s = st.LoadHoled("s", 6, 4);
  SetSlotLayout(st.cx, "diagonal", 3);
  s.SlotNumber = 3;
  GlideToNextSlot(st.cx, s, 0);
  EXPECT_EQ(s.SlotNumber, 1);
  EXPECT_EQ(s.Left, 0);
  EXPECT_EQ(st.Delays(), 0);
}

// Where the first line of a slide shows: picture (sx, sy) at (dx, dy) of the rectangle.
struct SlideCase {
  const char* direction;
  int steps;
  int dx, dy, sx, sy, w, h;
};

TEST(SlideInAtSlot, RevealsFromTheNamedSideAndEndsAsAPlainDrawAtTheSlot) {
  // Sprite 6 x 5.
  const SlideCase cases[] = {
      {"right", 6, 0, 0, 5, 0, 1, 5},
      {"left", 6, 5, 0, 0, 0, 1, 5},
      {"down", 5, 0, 0, 0, 4, 6, 1},
      {"up", 5, 0, 4, 0, 0, 6, 1},
  };
  for (DrawMode mode : {DrawMode::Masked, DrawMode::Opaque}) {
    for (const SlideCase& c : cases) {
      SCOPED_TRACE(c.direction);
      SpriteStage st;
      st.PaintScenery();
      Sprite s = st.LoadHoled("s", 6, 5);
      SetSlotLayout(st.cx, "right", 1);
      st.mirror.keepFrames = true;

      (mode == DrawMode::Masked ? SlideInAtSlot : SlideInAtSlotOpaque)(st.cx, s, 0, 9, 1, 0, c.direction);

      EXPECT_EQ(s.Left, 17);
      EXPECT_EQ(s.Top, 9);
      EXPECT_EQ(s.SlotNumber, 1);
      EXPECT_EQ(st.Delays(), c.steps);
      ASSERT_EQ(st.mirror.frames.size(), static_cast<std::size_t>(c.steps));
      Surface first = st.cx.win.PBSaveBack;
      ComposePartOnto(first, st.cx.win.PBPic[s.Slot], st.cx.win.PBMask[s.Slot], 17 + c.dx, 9 + c.dy, c.sx, c.sy,
                      c.w, c.h, mode);
      EXPECT_EQ(Differences(st.mirror.frames.front(), first), 0);
      EXPECT_EQ(Differences(st.cx.win.PBACK, st.Expected(s, mode)), 0);
    }
  }
}

TEST(SlideInAtSlot, SpriteSixtyWideTakesSixtyStepsAndSixtyDelays) {
  SpriteStage st(200, 40);
  Sprite s = st.LoadHoled("s", 60, 10);
  SetSlotLayout(st.cx, "right", 1);
  SlideInAtSlot(st.cx, s, 0, 5, 1, 0, "right");
  EXPECT_EQ(st.Delays(), 60);
  EXPECT_EQ(st.mirror.rects.size(), 60u);
}

TEST(SlideOut, ShiftsThePictureOutUntilOnlyTheCleanBackgroundIsLeft) {
  const SlideCase cases[] = {
      {"left", 6, 0, 0, 1, 0, 5, 5},
      {"right", 6, 1, 0, 0, 0, 5, 5},
      {"up", 5, 0, 0, 0, 1, 6, 4},
      {"down", 5, 0, 1, 0, 0, 6, 4},
  };
  for (DrawMode mode : {DrawMode::Masked, DrawMode::Opaque}) {
    for (const SlideCase& c : cases) {
      SCOPED_TRACE(c.direction);
      SpriteStage st;
      st.PaintScenery();
      Sprite s = st.LoadHoled("s", 6, 5);
      DrawSpriteAt(st.cx, s, 12, 8);
      st.mirror.keepFrames = true;

      (mode == DrawMode::Masked ? SlideOut : SlideOutOpaque)(st.cx, s, 0, c.direction);

      EXPECT_EQ(s.Left, 12);
      EXPECT_EQ(s.Top, 8);
      EXPECT_EQ(st.Delays(), c.steps);
      ASSERT_EQ(st.mirror.frames.size(), static_cast<std::size_t>(c.steps));
      Surface first = st.cx.win.PBSaveBack;
      ComposePartOnto(first, st.cx.win.PBPic[s.Slot], st.cx.win.PBMask[s.Slot], 12 + c.dx, 8 + c.dy, c.sx, c.sy,
                      c.w, c.h, mode);
      EXPECT_EQ(Differences(st.mirror.frames.front(), first), 0);
      EXPECT_EQ(Differences(st.cx.win.PBACK, st.cx.win.PBSaveBack), 0);
    }
  }
}

TEST(PlayFrames, ForwardFromTwoAndBackwardDownToOne) {
  SpriteStage st;
  for (int k = 1; k <= 4; ++k) st.AddPicture("door_" + std::to_string(k), Surface(6, 5, Rgb(k, k, k)), Surface(6, 5));
  Sprite s;
  LoadSprite(st.cx, s, "door_1");
  SetSlotLayout(st.cx, "right", 1);
  DrawSpriteAtSlot(st.cx, s, 0, 3, 1);
  st.h.pictures.loaded.clear();

  PlayFramesForward(st.cx, s, "door", 0, 4);
  EXPECT_EQ(st.h.pictures.loaded, (std::vector<std::string>{"door_2.jpg", "door_3.jpg", "door_4.jpg"}));
  EXPECT_EQ(st.Delays(), 3);
  EXPECT_EQ(s.Name, "door_4");
  EXPECT_EQ(st.cx.win.PBACK.At(s.Left, s.Top), Rgb(4, 4, 4));

  st.h.pictures.loaded.clear();
  PlayFramesBackward(st.cx, s, "door", 0, 4);
  EXPECT_EQ(st.h.pictures.loaded,
            (std::vector<std::string>{"door_4.jpg", "door_3.jpg", "door_2.jpg", "door_1.jpg"}));
  EXPECT_EQ(st.Delays(), 7);
  EXPECT_EQ(s.Name, "door_1");
  EXPECT_EQ(st.cx.win.PBACK.At(s.Left, s.Top), Rgb(1, 1, 1));

  PlayFramesForward(st.cx, s, "door", 0, 1);
  PlayFramesBackward(st.cx, s, "door", 0, 0);
  EXPECT_EQ(st.Delays(), 7);
}

// The student's reward pace holds every frame of a series that many refreshes; 1 is the
// usual single refresh. Moves keep the animation speed: the pace adds nothing to them.
TEST(PlayFrames, TheRewardPaceHoldsEachFrameThatManyRefreshes) {
  for (const int pace : {1, 5, 10}) {
    SCOPED_TRACE(pace);
    SpriteStage st;
    st.mirror.refreshSeconds = 0.02;
    st.cx.profile.RewardPace = pace;
    for (int k = 1; k <= 18; ++k) st.AddPicture("wheel_" + std::to_string(k), Surface(6, 5, Rgb(k, k, k)), Surface(6, 5));
    Sprite s;
    LoadSprite(st.cx, s, "wheel_1");
    DrawSpriteAt(st.cx, s, 10, 3);
    const double start = st.h.clock.Now();
    for (int turn = 0; turn < 3; ++turn) PlayFramesForward(st.cx, s, "wheel", 0, 18);
    // 51 frames (three turns of frames 2 to 18), each held pace x 20 ms.
    EXPECT_GE(st.h.clock.Now() - start, 51 * pace * 0.02 - 1e-9);
    EXPECT_LT(st.h.clock.Now() - start, 51 * (pace + 1) * 0.02);

    const double beforeMoves = st.h.clock.Now();
    StepRight(st.cx, s, 5, 0);
    EXPECT_EQ(st.h.clock.Now(), beforeMoves);
  }
}

// A frame series on a display that refreshes every 20 ms: each frame is handed to the
// screen before the next one is drawn, and the next comes no sooner than a refresh later.
// A move has no such hold: the clock is not even read.
TEST(PlayFrames, EveryFrameIsShownForARefreshWhileMovesTakeOnlyTheirDelay) {
  SpriteStage st;
  st.mirror.refreshSeconds = 0.02;
  for (int k = 1; k <= 4; ++k) st.AddPicture("door_" + std::to_string(k), Surface(6, 5, Rgb(k, k, k)), Surface(6, 5));
  Sprite s;
  LoadSprite(st.cx, s, "door_1");
  DrawSpriteAt(st.cx, s, 10, 3);
  struct Event {
    bool flush;
    Pixel shown;
    double time;
  };
  std::vector<Event> log;
  const auto note = [&](bool flush) { log.push_back({flush, st.mirror.screen.At(s.Left, s.Top), st.h.clock.Now()}); };
  st.mirror.onPresent = [&] { note(false); };
  st.mirror.onFlush = [&] { note(true); };

  PlayFramesForward(st.cx, s, "door", 0, 4);
  PlayFramesBackward(st.cx, s, "door", 0, 4);

  // The first present of each new frame, and whether a flush showed it before the next.
  std::vector<Pixel> frames;
  std::vector<double> times;
  std::vector<bool> flushed;
  for (const Event& e : log) {
    if (!e.flush && (frames.empty() || e.shown != frames.back())) {
      frames.push_back(e.shown);
      times.push_back(e.time);
      flushed.push_back(false);
    } else if (e.flush && !frames.empty() && e.shown == frames.back()) {
      flushed.back() = true;
    }
  }
  EXPECT_EQ(frames, (std::vector<Pixel>{Rgb(2, 2, 2), Rgb(3, 3, 3), Rgb(4, 4, 4), Rgb(3, 3, 3), Rgb(2, 2, 2),
                                        Rgb(1, 1, 1)}));
  EXPECT_EQ(flushed, std::vector<bool>(frames.size(), true));
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], 0.02) << "frame " << i;
  EXPECT_GT(st.h.clock.Now() - times.back(), 0.02) << "the last frame is held too";

  const double beforeMoves = st.h.clock.Now();
  StepRight(st.cx, s, 5, 0);
  MoveLeftTo(st.cx, s, 10, 0);
  EXPECT_EQ(st.h.clock.Now(), beforeMoves);
}

}  // namespace
}  // namespace pv::test
