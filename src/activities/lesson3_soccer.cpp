// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 6, Soccer: two boys kick a ball to each other; on its way the ball rings a bell
// hanging between them. Step kicks from the left, Select from the right; only the boy who
// has the ball sends it, the other one kicks the air.

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/paths.h"
#include "sprites/picture_pool.h"
#include "timing_sound/killtime.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

class Soccer {
 public:
  explicit Soccer(Context& cx) : cx_(cx), f_(cx) {}

  void Run() {
    SetUp();
    RunTurns(
        f_, [this] { return ActiveSwitches{ballOnLeft_, !ballOnLeft_}; }, [this] { Kick(true); },
        [this] { Kick(false); });
    EndActivity(f_);
  }

 private:
  void SetUp() {
    const ScreenGrid& g = cx_.sprites.Grid;
    FillWholeStage(cx_, 0);
    FillWholeBackground(cx_, 0);
    SetSlotLayout(cx_, "right", 5);
    StartActivityMusic(f_, "circus.mid");
    PlaySoundAsync(cx_, "aobj_say_kick_ball.wav", "DONT_LOOP");
    LoadSpriteNoMask(cx_, rightKicker_, "aobj_boy_right_side_kick_1");
    LoadSpriteNoMask(cx_, leftKicker_, "aobj_boy_left_side_kick_1");
    LoadSprite(cx_, bell_, "aobj_soccer_bell");
    LoadSprite(cx_, ball_, "aobj_soccer_ball");
    SetSpriteAltName(ball_, "aobj_soccer_ball_roll");
    DrawSpriteAtSlot(cx_, rightKicker_, 0, g.RowHalf, 5);
    DrawSpriteAtSlot(cx_, leftKicker_, 0, g.RowHalf, 1);
    // The ball rests on the kickers' foot line, just right of the left kicker.
    DrawSpriteAt(cx_, ball_, leftKicker_.Left + leftKicker_.Width, g.RowHalf + rightKicker_.Height - ball_.Height);
    DrawSpriteAtSlot(cx_, bell_, 0, g.RowThird, 3);
    StampSprite(cx_, bell_);
    LoadFrameSwitches(f_);
    CentreSwitchPicture(f_.Left, g.ColQuarter, g.RowQuarter);
    CentreSwitchPicture(f_.Right, g.ColThreeQuarters, g.RowQuarter);
    BeginFrame(f_, "Lesson 3: Soccer");
    ballOnLeft_ = true;
  }

  // A kick from one side; it sends the ball only when that side has it.
  void Kick(bool fromLeft) {
    CountPress(cx_, fromLeft);
    KeepMusicPlaying(cx_);
    Sprite& kicker = fromLeft ? leftKicker_ : rightKicker_;
    const char* frames = fromLeft ? "aobj_boy_left_side_kick" : "aobj_boy_right_side_kick";
    PlaySoundAsync(cx_, "aobj_soccer_kick.wav", "DONT_LOOP");
    PlayFramesForward(cx_, kicker, frames, DelayCount(cx_, 1), 3);
    if (ballOnLeft_ == fromLeft) {
      ReloadSpriteInPlace(cx_, ball_);  // the rolling ball
      ApproachSprite(cx_, ball_, bell_, "bottom", DelayCount(cx_, 4));
      PlaySoundAsync(cx_, "aobj_soccer_bell.wav", "DONT_LOOP");
      if (fromLeft) {
        ApproachSprite(cx_, ball_, rightKicker_, "leftbottom", DelayCount(cx_, 4));
      } else {
        ApproachSprite(cx_, ball_, leftKicker_, "rightbottom", DelayCount(cx_, 4));
      }
      ReloadSpriteInPlace(cx_, ball_);  // the plain ball again
      ballOnLeft_ = !fromLeft;
      // A trip out and back ends with the kick from the right.
      if (!fromLeft && CompleteRepetition(f_)) {
        PlayReward(cx_);
        WaitSeconds(cx_, 1);
        return;
      }
    } else {
      CountInappropriatePress(cx_, fromLeft);
    }
    PlayFramesBackward(cx_, kicker, frames, DelayCount(cx_, 1), 3);
  }

  Context& cx_;
  ActivityFrame f_;
  Sprite rightKicker_, leftKicker_, bell_, ball_;
  bool ballOnLeft_ = true;
};

}  // namespace

const ActivityMedia& SoccerMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_boy_left_side_kick", 3}, {"aobj_boy_right_side_kick", 3}, {"aobj_soccer_ball"},
                   {"aobj_soccer_ball_roll"}, {"aobj_soccer_bell"}},
      .sounds = {"aobj_say_kick_ball.wav", "aobj_soccer_kick.wav", "aobj_soccer_bell.wav"},
      .music = "circus.mid"};
  return media;
}

void RunSoccer(Context& cx) { Soccer(cx).Run(); }

}  // namespace pv
