// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 8, Billiards: Step rolls a ball up to the cue; Select strikes it across the table
// into the pocket on the far side, and a new ball rolls in. A cue with no ball before it
// strikes the air; a Step with the ball already at the cue does nothing.

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/movement.h"
#include "sprites/paths.h"
#include "sprites/picture_pool.h"
#include "sprites/stage_colours.h"
#include "timing_sound/killtime.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr Pixel kTable = Rgb(0, 66, 0);
constexpr int kCueStroke = 150;

class Billiards {
 public:
  explicit Billiards(Context& cx) : cx_(cx), f_(cx) {}

  void Run() {
    SetUp();
    RunTurns(
        f_, [this] { return ActiveSwitches{!ballAtCue_, ballAtCue_}; }, [this] { Step(); },
        [this] { Select(); });
    EndActivity(f_);
  }

 private:
  void SetUp() {
    const ScreenGrid& g = cx_.sprites.Grid;
    FillWholeStage(cx_, StageColour(cx_, kTable));
    FillWholeBackground(cx_, 0);
    LoadSprite(cx_, pocket_, "aobj_pool_pocket");
    DrawSpriteAtSlot(cx_, pocket_, 0, g.RowHalf - pocket_.HalfHeight, 0);
    SaveBackground(cx_);
    StartActivityMusic(f_, "pool.mid");
    PlaySoundAsync(cx_, "aobj_say_move_hit_ball.wav", "DONT_LOOP");
    LoadSprite(cx_, cue_, "aobj_pool_cue");
    LoadSprite(cx_, ball_, "aobj_pool_ball");
    DrawSpriteAtSlot(cx_, cue_, g.ScreenWidthPx - cue_.Width, g.RowHalf - cue_.HalfHeight, 0);
    DrawSpriteAtSlot(cx_, ball_, g.ColQuarter, g.ScreenHeightPx - ball_.Height, 0);
    LoadFrameSwitches(f_);
    SetSwitchPicturePosition(f_.Left, ball_.Left + ball_.Width + 15, ball_.Top);
    SetSwitchPicturePosition(f_.Right, cue_.Left, cue_.Top - 20 - f_.Right.Height);
    BeginFrame(f_, "Lesson 3: Billiards");
    ballAtCue_ = false;
  }

  void Step() {
    KeepMusicPlaying(cx_);
    CountLeftPress(cx_);
    if (ballAtCue_) {
      CountInappropriateLeftPress(cx_);
      return;
    }
    PlaySoundAsync(cx_, "aobj_pinball_continue_roll.wav", "LOOP");
    ApproachSprite(cx_, ball_, cue_, "left", DelayCount(cx_, 6));
    StopSound(cx_);
    ballAtCue_ = true;
  }

  void Select() {
    const ScreenGrid& g = cx_.sprites.Grid;
    CountRightPress(cx_);
    KeepMusicPlaying(cx_);
    PlaySoundAsync(cx_, "aobj_invaders_rocket_fly.wav", "LOOP");
    StepRight(cx_, cue_, kCueStroke, DelayCount(cx_, 4));
    StepLeftYielding(cx_, cue_, kCueStroke, DelayCount(cx_, 2));
    StopSound(cx_);
    if (!ballAtCue_) {
      CountInappropriateRightPress(cx_);
      return;
    }
    // The ball rolls out over the left edge, past the pocket.
    PlaySoundAsync(cx_, "aobj_pool_hit.wav", "DONT_LOOP");
    MoveLeftTo(cx_, ball_, -ball_.Width - 1, DelayCount(cx_, 5));
    PlaySoundAsync(cx_, "aobj_pool_pocket.wav", "DONT_LOOP");
    ballAtCue_ = false;
    // A new ball rolls in along the bottom edge.
    DrawSpriteAtSlot(cx_, ball_, -ball_.Width - 1, g.ScreenHeightPx - ball_.Height, 0);
    WaitSecondsWithEvents(cx_, 1);
    PlaySoundAsync(cx_, "aobj_pinball_continue_roll.wav", "LOOP");
    MoveRightTo(cx_, ball_, g.ColQuarter, DelayCount(cx_, 4));
    StopSound(cx_);
    if (CompleteRepetition(f_)) {
      PlayReward(cx_);
      WaitSeconds(cx_, 1);
    }
  }

  Context& cx_;
  ActivityFrame f_;
  Sprite pocket_, cue_, ball_;
  bool ballAtCue_ = false;
};

}  // namespace

const ActivityMedia& BilliardsMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_pool_ball"}, {"aobj_pool_cue"}, {"aobj_pool_pocket"}},
      .sounds = {"aobj_say_move_hit_ball.wav", "aobj_pool_hit.wav", "aobj_pool_pocket.wav",
                 "aobj_pinball_continue_roll.wav", "aobj_invaders_rocket_fly.wav"},
      .music = "pool.mid"};
  return media;
}

void RunBilliards(Context& cx) { Billiards(cx).Run(); }

}  // namespace pv
