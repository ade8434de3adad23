// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 1: single-switch cause and effect. Every press of the Step switch plays the
// next of six drawn animations; the Select switch does nothing. No record is kept.

#include <array>

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "activities/random_helpers.h"
#include "base/rounding.h"
#include "runtime/clear_stage.h"
#include "runtime/switch_wait.h"
#include "sprites/drawing.h"
#include "sprites/stage.h"
#include "sprites/switch_pictures.h"
#include "timing_sound/killtime.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

void Circle(Context& cx, int x, int y, int radius, Pixel colour) {
  ShowChange(cx, cx.win.PBACK.DrawCircle(x, y, radius, colour));
}

void Line(Context& cx, int x1, int y1, int x2, int y2, Pixel colour) {
  ShowChange(cx, cx.win.PBACK.DrawLine(x1, y1, x2, y2, colour));
}

void SquareOutline(Context& cx, int x1, int y1, int x2, int y2, Pixel colour) {
  Surface& s = cx.win.PBACK;
  Rect r = s.DrawLine(x1, y1, x2, y1, colour);
  r = Cover(r, s.DrawLine(x2, y1, x2, y2, colour));
  r = Cover(r, s.DrawLine(x2, y2, x1, y2, colour));
  r = Cover(r, s.DrawLine(x1, y2, x1, y1, colour));
  ShowChange(cx, r);
}

// 1: circles growing from the centre, the colour changing every eleven circles.
void GrowingCircles(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  PlaySoundAsync(cx, "aobj_ball.wav", "LOOP");
  const int cx0 = Round16(g.ScreenWidthPx / 2.0), last = Round16(g.ScreenHeightPx / 2.0);
  Pixel colour = RandomColour(cx, 80);
  int counter = 0;
  for (int radius = 1; radius <= last; ++radius) {
    if (++counter > 10) {
      colour = RandomColour(cx, 80);
      counter = 0;
    }
    Circle(cx, cx0, g.RowHalf, radius, colour);
    PaceStep(cx, DelayCount(cx, 15));
  }
}

// 2: red squares growing from the centre, brighter with each one.
void GrowingSquares(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  PlaySoundAsync(cx, "aobj_square.wav", "LOOP");
  const int last = Round16(g.ScreenHeightPx / 2.0);
  int red = 120;
  for (int k = 1; k <= last; ++k) {
    if (++red > 255) red = 120;
    SquareOutline(cx, g.ColHalf - k, g.RowHalf - k, g.ColHalf + k, g.RowHalf + k, Rgb(red, 0, 0));
    PaceStep(cx, DelayCount(cx, 15));
  }
}

// 3: a fan of lines from the bottom edge to the top centre.
void LineFan(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  PlaySoundAsync(cx, "aobj_para.wav", "DONT_LOOP");
  for (int x = 1; x <= g.ScreenWidthPx; x += 5) {
    Line(cx, x, g.ScreenHeightPx, g.ColHalf, 0, RandomColour(cx, 80));
    PaceStep(cx, DelayCount(cx, 30));
  }
}

// 4: seven drops, each a ring of circles with a smaller ring inside.
void WaterDrops(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  for (int drop = 0; drop < 7; ++drop) {
    const Pixel outer = RandomColour(cx, 80), inner = RandomColour(cx, 80);
    const int x = RandomInt(cx, g.ScreenWidthPx - 319, 160);
    const int y = RandomInt(cx, g.ScreenHeightPx - 319, 160);
    PlaySoundAsync(cx, "aobj_water_drop.wav", "DONT_LOOP");
    for (int radius = 1; radius <= 90; ++radius) {
      Circle(cx, x, y, radius, outer);
      PaceStep(cx, DelayCount(cx, 1));
    }
    for (int radius = 1; radius <= 40; ++radius) {
      Circle(cx, x, y, radius, inner);
      PaceStep(cx, DelayCount(cx, 1));
    }
    WaitSeconds(cx, 0.3);
    StopSound(cx);
  }
}

// 5: a diamond growing in from both sides and closing in the middle.
void ClosingDiamond(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  PlaySoundAsync(cx, "aobj_diamond.wav", "DONT_LOOP");
  const Pixel a = RandomColour(cx, 180), b = RandomColour(cx, 180);
  const double middle = g.ScreenHeightPx / 2.0;
  const int last = Round16(g.ScreenWidthPx / 2.0);
  for (int i = 1; i <= last; i += 2) {
    const int top = Round16(middle - i / 2.0), bottom = Round16(middle + i / 2.0);
    Line(cx, i, top, i, bottom, a);
    Line(cx, g.ScreenWidthPx - i, top, g.ScreenWidthPx - i, bottom, b);
    PaceStep(cx, DelayCount(cx, 20));
  }
  StopSound(cx);
  PlaySoundSync(cx, "aobj_pop.wav", "DONT_LOOP");
}

// 6: four framed squares and two crossing lines, each with its sound.
void SquaresAndCross(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  const int s = Round16(g.ScreenWidthPx / 10.0);
  auto figureDone = [&cx] {
    PlaySoundSync(cx, "aobj_cause.wav", "DONT_LOOP");
    StopSound(cx);
  };
  const std::array<std::array<int, 2>, 4> centres{{{g.ColQuarter, g.RowQuarter},
                                                   {g.ColThreeQuarters, g.RowQuarter},
                                                   {g.ColQuarter, g.RowThreeQuarters},
                                                   {g.ColThreeQuarters, g.RowThreeQuarters}}};
  for (const auto& [x, y] : centres) {
    Surface& stage = cx.win.PBACK;
    ShowChange(cx, stage.FillRect(x - s, y - s, x + s, y + s, RandomColour(cx, 80)));
    ShowChange(cx, stage.FillRect(x - s + 5, y - s + 5, x + s - 5, y + s - 5, RandomColour(cx, 80)));
    figureDone();
  }
  Line(cx, g.ColQuarter, g.RowQuarter, g.ColThreeQuarters, g.RowThreeQuarters, RandomColour(cx, 80));
  figureDone();
  Line(cx, g.ColQuarter, g.RowThreeQuarters, g.ColThreeQuarters, g.RowQuarter, RandomColour(cx, 80));
  figureDone();
}

void PlayAnimation(Context& cx, int a) {
  static constexpr std::array<void (*)(Context&), 6> kAnimations{
      GrowingCircles, GrowingSquares, LineFan, WaterDrops, ClosingDiamond, SquaresAndCross};
  kAnimations[a - 1](cx);
}

}  // namespace

const ActivityMedia& SingleSwitchAnimationsMedia() {
  static const ActivityMedia media{
      .sounds = {"aobj_ball.wav", "aobj_square.wav", "aobj_para.wav", "aobj_water_drop.wav",
                 "aobj_diamond.wav", "aobj_pop.wav", "aobj_cause.wav"}};
  return media;
}

void RunSingleSwitchAnimations(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  SwitchPicture left, right;
  LoadSwitchPictures(cx, left, right);
  CentreSwitchPicture(left, g.ColHalf, g.RowHalf);
  CentreSwitchPicture(right, g.ColThreeQuarters, g.RowQuarter);
  SetSlotLayout(cx, "right", 1);

  int a = RandomInt(cx, 6, 1) - 1;
  RunState& run = cx.run;
  for (;;) {
    if (run.NextRequested != 0) break;
    cx.platform.events->DoEvents();
    cx.win.LeftPressed = cx.win.RightPressed = 0;
    if (run.NextRequested == 1 || run.QuitRequested == 1) break;
    run.LeftSwitchActive = kTrue;
    run.RightSwitchActive = kFalse;
    WaitForSwitch(cx, left, right);
    if (cx.win.LeftPressed != 1) continue;
    if (++a > 6) {
      if (++run.IterationNumber > run.RunIterations) break;
      a = 1;
    }
    PlayAnimation(cx, a);
    StopSound(cx);
    cx.win.LeftPressed = 0;
    WaitSeconds(cx, 2);
    ClearStage(cx);
  }
  ClearStage(cx);
  run.NextRequested = 0;
}

}  // namespace pv
