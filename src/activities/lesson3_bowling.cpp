// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 9, Bowling: Step bowls the ball at the pins, which fall and are swept away; Select
// sets up a new rack. A ball bowled at no pins rolls off the lane and comes back out of the
// ball return; Select with the pins standing does nothing.

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "runtime/clear_stage.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/movement.h"
#include "sprites/paths.h"
#include "sprites/picture_pool.h"
#include "sprites/stage.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr Pixel kLane = Rgb(100, 100, 100);
constexpr int kPinsDrop = 70;         // pixels the rack is lowered after sliding out of the setter
constexpr int kBallRoll = 20;         // pixels the ball rolls on after leaving the ball return
constexpr int kPause = 200;           // delays between the sweeper's moves
constexpr int kReturnPause = 500;     // delays before a ball that missed comes back

class Bowling {
 public:
  explicit Bowling(Context& cx) : cx_(cx), f_(cx) {}

  void Run() {
    SetUp();
    RunTurns(
        f_, [this] { return ActiveSwitches{pinsStanding_, !pinsStanding_}; }, [this] { Step(); },
        [this] { Select(); });
    EndActivity(f_);
  }

 private:
  void SetUp() {
    const ScreenGrid& g = cx_.sprites.Grid;
    const int w = g.ScreenWidthPx;
    FillWholeStage(cx_, 0);
    FillWholeBackground(cx_, 0);
    LoadSprite(cx_, ball_, "aobj_bowling_ball");
    LoadSpriteNoMask(cx_, setter_, "aobj_bowling_setter");
    LoadSpriteNoMask(cx_, pins_, "aobj_bowling_pins_1");
    LoadSpriteNoMask(cx_, sweeper_, "aobj_bowling_pusher");
    LoadSpriteNoMask(cx_, ballReturn_, "aobj_bowling_ball_return");
    DrawSpriteAt(cx_, setter_, w - setter_.Width, g.RowTwoThirds - pins_.Height - setter_.Height);
    DrawSpriteOpaqueAtSlot(cx_, ballReturn_, 0, g.RowTwoThirds - ball_.Height, 0);
    // The lane, also in the clean background, so that the rolling ball does not wipe it;
    // everything else behind the moving pictures is black.
    const int laneTop = ballReturn_.Top + ballReturn_.Height;
    ShowChange(cx_, cx_.win.PBACK.FillRect(0, laneTop, setter_.Left, laneTop + 3, kLane));
    cx_.win.PBSaveBack.FillRect(0, laneTop, setter_.Left, laneTop + 3, kLane);
    StartActivityMusic(f_, "bowling.mid");
    PlaySoundSync(cx_, "aobj_say_bowling.wav", "DONT_LOOP");
    PlaySoundAsync(cx_, "aobj_bowling_pin_setup.wav", "DONT_LOOP");
    LowerPins(3);
    BallOutOfReturn(5);
    LoadFrameSwitches(f_);
    SetSwitchPicturePosition(f_.Left, ball_.Left, ball_.Top + ball_.Height + 30);
    SetSwitchPicturePosition(f_.Right, w - 10 - f_.Right.Width, ballReturn_.Top - 30 - f_.Right.Height);
    // Select works the setter, which lowers the pins; Step rolls the ball along its row.
    KeepFrameSwitchesClear(f_, {SpriteRect(setter_), SpriteRect(pins_), SpriteRow(cx_, ball_)});
    BeginFrame(f_, "Lesson 3: Bowling");
    pinsStanding_ = true;
  }

  // The rack slides down out of the setter at the right edge and is lowered onto the lane.
  void LowerPins(int slideDelay) {
    const int w = cx_.sprites.Grid.ScreenWidthPx;
    SlideInAtSlotOpaque(cx_, pins_, w - pins_.Width, setter_.Top + setter_.Height, 0, DelayCount(cx_, slideDelay),
                        "down");
    StepDownOpaque(cx_, pins_, kPinsDrop, DelayCount(cx_, 5));
  }

  // A ball comes out of the ball return's side and rolls a little way along the lane, which
  // runs level with the bottom of the ball return.
  void BallOutOfReturn(int slideDelay) {
    PlaySoundAsync(cx_, "aobj_bowling_ball_roll.wav", "LOOP");
    SlideInAtSlot(cx_, ball_, ballReturn_.Left + ballReturn_.Width, ballReturn_.Top + ballReturn_.Height - ball_.Height,
                  0, DelayCount(cx_, slideDelay), "right");
    StepRight(cx_, ball_, kBallRoll, DelayCount(cx_, 8));
    StopSound(cx_);
  }

  void Step() {
    CountLeftPress(cx_);
    KeepMusicPlaying(cx_);
    if (pinsStanding_) {
      Strike();
      return;
    }
    PlaySoundAsync(cx_, "aobj_bowling_ball_roll.wav", "LOOP");
    MoveRightTo(cx_, ball_, cx_.sprites.Grid.ScreenWidthPx + 1, DelayCount(cx_, 5));
    StopSound(cx_);
    PauseDelays(cx_, kReturnPause);
    BallOutOfReturn(8);
    CountInappropriateLeftPress(cx_);
  }

  void Strike() {
    const int w = cx_.sprites.Grid.ScreenWidthPx;
    PlaySoundAsync(cx_, "aobj_bowling_ball_roll.wav", "LOOP");
    MoveRightTo(cx_, ball_, pins_.Left - ball_.Width, DelayCount(cx_, 4));
    PlaySoundAsync(cx_, "aobj_bowling_pins_fall.wav", "LOOP");
    PlayFramesForward(cx_, pins_, "aobj_bowling_pins", DelayCount(cx_, 18), 7);
    StopSound(cx_);
    PauseDelays(cx_, kPause);

    // The sweeper comes down out of the setter and pushes ball and pins off the lane.
    PlaySoundAsync(cx_, "aobj_bowling_pin_cleaner.wav", "DONT_LOOP");
    SlideInAtSlotOpaque(cx_, sweeper_, setter_.Left + 5, setter_.Top + setter_.Height, 0, DelayCount(cx_, 2),
                        "down");
    StopSound(cx_);
    PauseDelays(cx_, kPause);
    PlaySoundAsync(cx_, "aobj_bowling_pin_sweep.wav", "DONT_LOOP");
    MoveRightToOpaque(cx_, sweeper_, ball_.Left - sweeper_.Width, DelayCount(cx_, 1));
    while (sweeper_.Left + sweeper_.Width < w) {
      StepRightOpaque(cx_, pins_, 1, DelayCount(cx_, 4));
      StepRight(cx_, ball_, 1, DelayCount(cx_, 4));
      StepRightOpaque(cx_, sweeper_, 1, DelayCount(cx_, 4));
    }
    StopSound(cx_);
    PauseDelays(cx_, kPause);
    PlaySoundAsync(cx_, "aobj_bowling_pin_cleaner.wav", "DONT_LOOP");
    MoveLeftToOpaque(cx_, sweeper_, setter_.Left + 5, DelayCount(cx_, 2));
    SlideOutOpaque(cx_, sweeper_, DelayCount(cx_, 1), "up");

    BallOutOfReturn(8);
    ChangeSpritePictureOpaque(cx_, pins_, "aobj_bowling_pins_1");
    pinsStanding_ = false;
    if (CompleteRepetition(f_)) PlayReward(cx_);
  }

  void Select() {
    CountRightPress(cx_);
    KeepMusicPlaying(cx_);
    if (pinsStanding_) {
      CountInappropriateRightPress(cx_);
      return;
    }
    PlaySoundAsync(cx_, "aobj_bowling_pin_setup.wav", "LOOP");
    LowerPins(4);
    StopSound(cx_);
    pinsStanding_ = true;
  }

  Context& cx_;
  ActivityFrame f_;
  Sprite ball_, setter_, pins_, sweeper_, ballReturn_;
  bool pinsStanding_ = true;
};

}  // namespace

const ActivityMedia& BowlingMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_bowling_ball"}, {"aobj_bowling_ball_return"}, {"aobj_bowling_pins", 7},
                   {"aobj_bowling_setter"}, {"aobj_bowling_pusher"}},
      .sounds = {"aobj_say_bowling.wav", "aobj_bowling_pin_setup.wav", "aobj_bowling_ball_roll.wav",
                 "aobj_bowling_pins_fall.wav", "aobj_bowling_pin_cleaner.wav", "aobj_bowling_pin_sweep.wav"},
      .music = "bowling.mid"};
  return media;
}

void RunBowling(Context& cx) { Bowling(cx).Run(); }

}  // namespace pv
