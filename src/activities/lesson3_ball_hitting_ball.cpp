// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 7, Ball Hitting Ball: two cue sticks and two balls in a row. A stick strikes the
// ball next to it, which runs into the other ball, which runs on to the far stick. Step works
// the left stick, Select the right one; a stick with no ball before it strikes the air.

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "runtime/clear_stage.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/movement.h"
#include "sprites/paths.h"
#include "sprites/picture_pool.h"
#include "sprites/stage.h"
#include "sprites/stage_colours.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr Pixel kTable = Rgb(0, 33, 99);
constexpr Pixel kStrip = Rgb(100, 60, 130);
// The strip's purple is dark on the navy table: a lighter row along its top and bottom edges
// shows a student with low vision the line the balls run along.
constexpr Pixel kStripEdge = Rgb(200, 160, 235);
constexpr int kCueStroke = 150;  // pixels a cue draws back and strikes

class BallHittingBall {
 public:
  explicit BallHittingBall(Context& cx) : cx_(cx), f_(cx) {}

  void Run() {
    SetUp();
    RunTurns(
        f_, [this] { return ActiveSwitches{ballsOnLeft_, !ballsOnLeft_}; }, [this] { Stroke(true); },
        [this] { Stroke(false); });
    EndActivity(f_);
  }

 private:
  void SetUp() {
    const ScreenGrid& g = cx_.sprites.Grid;
    const int w = g.ScreenWidthPx;
    ShowChange(cx_, cx_.win.PBACK.FillRect(0, 0, w, g.ScreenHeightPx, StageColour(cx_, kTable)));
    SaveBackground(cx_);
    StartActivityMusic(f_, "circus.mid");
    PlaySoundAsync(cx_, "aobj_say_hit_ball.wav", "DONT_LOOP");
    LoadSprite(cx_, leftCue_, "aobj_billiard_left_cue");
    LoadSprite(cx_, rightCue_, "aobj_billiard_right_cue");
    LoadSprite(cx_, leftBall_, "aobj_billiard_left_ball");
    LoadSprite(cx_, rightBall_, "aobj_billiard_right_ball");
    // Slot 0 with no slot layout: the given left and top stand.
    DrawSpriteAtSlot(cx_, leftCue_, 0, g.RowHalf - leftCue_.HalfHeight, 0);
    DrawSpriteAtSlot(cx_, leftBall_, leftCue_.Width + 1, g.RowHalf - leftBall_.HalfHeight, 0);
    DrawSpriteAtSlot(cx_, rightBall_, g.ColHalf, g.RowHalf - rightBall_.HalfHeight, 0);
    DrawSpriteAtSlot(cx_, rightCue_, w - rightCue_.Width, g.RowHalf - rightCue_.HalfHeight, 0);
    // The strip one to three pixels under the balls, with its lighter edges just above and
    // below, in the clean background too, so that no move can wipe it.
    const int bottom = leftBall_.Top + leftBall_.Height;
    for (Surface* surface : {&cx_.win.PBACK, &cx_.win.PBSaveBack}) {
      surface->FillRect(0, bottom, w, bottom + 5, kStripEdge);
      surface->FillRect(0, bottom + 1, w, bottom + 4, kStrip);
    }
    ShowChange(cx_, {0, bottom, w, 5});
    LoadFrameSwitches(f_);
    SetSwitchPicturePosition(f_.Left, 10, g.RowQuarter - f_.Left.HalfHeight);
    SetSwitchPicturePosition(f_.Right, w - 10 - f_.Right.Width, g.RowQuarter - f_.Right.HalfHeight);
    BeginFrame(f_, "Lesson 3: Ball Hitting Ball");
    ballsOnLeft_ = true;
  }

  // A stroke of one cue: it draws back and strikes; with the balls before it, its ball runs
  // into the other, which runs on to the far cue.
  void Stroke(bool fromLeft) {
    CountPress(cx_, fromLeft);
    KeepMusicPlaying(cx_);
    PlaySoundAsync(cx_, "aobj_billiard_cue.wav", "DONT_LOOP");
    if (fromLeft) {
      StepLeftYielding(cx_, leftCue_, kCueStroke, DelayCount(cx_, 4));
      StepRight(cx_, leftCue_, kCueStroke, DelayCount(cx_, 2));
    } else {
      StepRight(cx_, rightCue_, kCueStroke, DelayCount(cx_, 4));
      StepLeftYielding(cx_, rightCue_, kCueStroke, DelayCount(cx_, 2));
    }
    StopSound(cx_);
    if (ballsOnLeft_ != fromLeft) {
      CountInappropriatePress(cx_, fromLeft);
      return;
    }
    Sprite& struck = fromLeft ? leftBall_ : rightBall_;
    Sprite& other = fromLeft ? rightBall_ : leftBall_;
    const char* side = fromLeft ? "left" : "right";
    PlaySoundAsync(cx_, "aobj_billiard_break.wav", "DONT_LOOP");
    ApproachSprite(cx_, struck, other, side, DelayCount(cx_, 5));
    PlaySoundAsync(cx_, "aobj_billiard_break.wav", "DONT_LOOP");
    ApproachSprite(cx_, other, fromLeft ? rightCue_ : leftCue_, side, DelayCount(cx_, 10));
    ballsOnLeft_ = !fromLeft;
    // A trip out and back ends with the stroke from the right.
    if (!fromLeft && CompleteRepetition(f_)) PlayReward(cx_);
  }

  Context& cx_;
  ActivityFrame f_;
  Sprite leftCue_, rightCue_, leftBall_, rightBall_;
  bool ballsOnLeft_ = true;
};

}  // namespace

const ActivityMedia& BallHittingBallMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_billiard_left_cue"}, {"aobj_billiard_right_cue"}, {"aobj_billiard_left_ball"},
                   {"aobj_billiard_right_ball"}},
      .sounds = {"aobj_say_hit_ball.wav", "aobj_billiard_cue.wav", "aobj_billiard_break.wav"},
      .music = "circus.mid"};
  return media;
}

void RunBallHittingBall(Context& cx) { BallHittingBall(cx).Run(); }

}  // namespace pv
