// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 21, Basketball: a ball is carried along three places; at the basket Select
// throws it, it drops through the net, falls to the floor, rolls back and rises to its
// start. Every basket counts; there is no spoken reward.

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/movement.h"
#include "sprites/paths.h"
#include "sprites/picture_pool.h"
#include "sprites/stage.h"
#include "timing_sound/killtime.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr int kPlaces = 3;
constexpr int kBasket = 3;        // the backboard's place
constexpr int kBallDrop = 50;     // the ball hangs this far below the backboard's top
constexpr int kRimAbove = 100;    // the ball goes down to here before it drops through the net
constexpr int kNetBottom = 20;    // it leaves the net this far above the backboard's bottom
constexpr int kFloorGap = 150;    // between the backboard and the floor
constexpr int kFloorBand = 30;    // lines of the floor, shading from orange to yellow
constexpr int kBounce = 20;

class Basketball {
 public:
  explicit Basketball(Context& cx) : cx_(cx), f_(cx) {}

  void Run() {
    SetUp();
    RunTurns(
        f_, [this] { return ActiveSwitches{!AtBasket(), AtBasket()}; },
        [this] {
          Step();
          EndPress(f_);
          StopSound(cx_);
        },
        [this] { Throw(); });
    EndActivity(f_);
  }

 private:
  bool AtBasket() const { return ball_.SlotNumber == kBasket; }

  // A switch picture stands at three quarters of the height; where that would cover the
  // floor band (a low screen), it stands below the band if there is room, else on the floor.
  int SwitchTop(const SwitchPicture& p) const {
    const ScreenGrid& g = cx_.sprites.Grid;
    const int top = g.RowThreeQuarters, bandTop = floor_ + 1, bandBottom = floor_ + kFloorBand;
    if (top > bandBottom || top + p.Height <= bandTop) return top;
    if (bandBottom + 1 + p.Height <= g.ScreenHeightPx) return bandBottom + 1;
    return bandTop - p.Height;
  }

  void SetUp() {
    const ScreenGrid& g = cx_.sprites.Grid;
    SetSlotLayout(cx_, "right", kPlaces);
    StartActivityMusic(f_, "basketball.mid");
    LoadSpriteNoMask(cx_, backboard_, "aobj_basketball_backboard");
    LoadSprite(cx_, hoopFront_, "aobj_basketball_backboard_front");
    LoadSprite(cx_, ball_, "aobj_basketball_ball");
    SetSpriteAltName(ball_, "aobj_basketball_ball_spinning");
    DrawSpriteOpaqueAtSlot(cx_, backboard_, 0, g.RowQuarter, kBasket);
    floor_ = backboard_.Top + backboard_.Height + kFloorGap;
    for (int i = 1; i <= kFloorBand; ++i) {
      const int y = floor_ + i;
      ShowChange(cx_, cx_.win.PBACK.DrawLine(0, y, g.ScreenWidthPx, y, Rgb(255, 100 + 3 * i, 0)));
    }
    SaveBackground(cx_);
    DrawSpriteAtSlot(cx_, hoopFront_, 0, g.RowQuarter, kBasket);
    DrawSpriteAtSlot(cx_, ball_, 0, backboard_.Top + kBallDrop, 1);
    startTop_ = ball_.Top;
    startLeft_ = ball_.Left;
    LoadFrameSwitches(f_);
    SetSwitchPicturePosition(f_.Left, g.ColQuarter - f_.Left.HalfWidth, SwitchTop(f_.Left));
    SetSwitchPicturePosition(f_.Right, g.ColThreeQuarters - f_.Right.HalfWidth, SwitchTop(f_.Right));
    BeginFrame(f_, "Lesson 7: Basketball");
    PlaySoundSync(cx_, "aobj_say_basketball.wav", "DONT_LOOP");
    StopSound(cx_);
    d_ = DelayCount(cx_, 8);
  }

  void Step() {
    CountLeftPress(cx_);
    KeepMusicPlaying(cx_);
    PlaySoundAsync(cx_, "aobj_invaders_rocket_fly.wav", "LOOP");
    GlideToNextSlot(cx_, ball_, d_);
  }

  void Throw() {
    CountRightPress(cx_);
    KeepMusicPlaying(cx_);
    if (!AtBasket()) {
      CountInappropriateRightPress(cx_);
      StepDown(cx_, ball_, kBounce, d_);
      PlaySoundAsync(cx_, "aobj_basketball_bounce.wav", "DONT_LOOP");
      StepUpYielding(cx_, ball_, kBounce, d_);
      return;
    }
    PlaySoundAsync(cx_, "aobj_basketball_cheer.wav", "DONT_LOOP");
    MoveDownTo(cx_, ball_, backboard_.Top + kRimAbove, d_);
    // Through the net: the hoop's front is drawn over the ball at every step.
    while (ball_.Top < backboard_.Top + backboard_.Height - kNetBottom) {
      IncrementValue(ball_.Top);
      DrawSpritePair(cx_, ball_, hoopFront_);
      PaceStep(cx_, DelayCount(cx_, 0.1));
    }
    ReloadSpriteAtSlot(cx_, ball_);  // spinning
    MoveDownTo(cx_, ball_, floor_ - ball_.Height, d_);
    MoveLeftTo(cx_, ball_, startLeft_, d_);
    MoveUpTo(cx_, ball_, startTop_, d_);
    DrawSpriteAtSlot(cx_, ball_, 0, backboard_.Top + kBallDrop, 1);
    ReloadSpriteAtSlot(cx_, ball_);  // the plain ball again
    if (CompleteRepetition(f_)) WaitSeconds(cx_, 2);
  }

  Context& cx_;
  ActivityFrame f_;
  Sprite backboard_, hoopFront_, ball_;
  int floor_ = 0;
  int startTop_ = 0, startLeft_ = 0;
  double d_ = 0;
};

}  // namespace

const ActivityMedia& BasketballMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_basketball_backboard"}, {"aobj_basketball_backboard_front"},
                   {"aobj_basketball_ball"}, {"aobj_basketball_ball_spinning"}},
      .sounds = {"aobj_say_basketball.wav", "aobj_basketball_bounce.wav", "aobj_basketball_cheer.wav",
                 "aobj_invaders_rocket_fly.wav"},
      .music = "basketball.mid"};
  return media;
}

void RunBasketball(Context& cx) { Basketball(cx).Run(); }

}  // namespace pv
