// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 11, Hit the Rocket: a gun at the bottom steps between three places and a rocket
// hangs over one of them. Step moves the gun on; Select fires, and under the rocket the
// bullet hits it, whereupon the rocket flies to another place.

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "activities/lesson4_turns.h"
#include "activities/random_helpers.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/movement.h"
#include "sprites/paths.h"
#include "sprites/picture_pool.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

// How far below the rocket's top the bullet reaches it.
constexpr int kBulletReach = 82;

class HitTheRocket {
 public:
  explicit HitTheRocket(Context& cx) : cx_(cx), f_(cx) {}

  void Run() {
    SetUp();
    RunStepThenActTurns(f_, {
                                [this] { return gun_.SlotNumber == rocket_.SlotNumber; },
                                [this] { Step(); },
                                [this](bool hit) { Fire(hit); },
                                [this] { StopSound(cx_); },
                                {},
                            });
    EndActivity(f_);
  }

 private:
  void SetUp() {
    const ScreenGrid& g = cx_.sprites.Grid;
    SetSlotLayout(cx_, "right", 3);
    StartActivityMusic(f_, "invaders.mid");
    PlaySoundAsync(cx_, "aobj_say_move_shoot.wav", "DONT_LOOP");
    LoadSpriteNoMask(cx_, gun_, "aobj_invaders_gun");
    LoadSpriteNoMask(cx_, bullet_, "aobj_invaders_bullet");
    LoadSpriteNoMask(cx_, rocket_, "aobj_invaders_rocket");
    SetSpriteAltName(rocket_, "aobj_invaders_rocket_fire");
    DrawSpriteOpaqueAtSlot(cx_, gun_, 0, g.RowTwoThirds, 1);
    DrawSpriteOpaqueAtSlot(cx_, rocket_, 0, g.RowThird, 2);
    LoadFrameSwitches(f_);
    SetSwitchPicturePosition(f_.Left, g.ColQuarter - f_.Left.HalfWidth, g.RowQuarter);
    SetSwitchPicturePosition(f_.Right, g.ColThreeQuarters - f_.Right.HalfWidth, g.RowQuarter);
    // The rocket and the gun each move to every place of their row.
    KeepFrameSwitchesClear(f_, {SpriteRow(cx_, rocket_), SpriteRow(cx_, gun_)});
    BeginFrame(f_, StageTitle(cx_, "Lesson 4: Hit the Rocket - Stage "));
  }

  void Step() {
    PlaySoundAsync(cx_, "aobj_invaders_rocket_fly.wav", "LOOP");
    GlideToNextSlot(cx_, gun_, DelayCount(cx_, 5));
  }

  void Fire(bool hit) {
    PlaySoundAsync(cx_, "aobj_invaders_shoot.wav", "DONT_LOOP");
    SlideInAtSlotOpaque(cx_, bullet_, 0, gun_.Top - bullet_.Height, gun_.SlotNumber, DelayCount(cx_, 5), "up");
    if (!hit) {
      MoveUpToAdditive(cx_, bullet_, -bullet_.Height, DelayCount(cx_, 7));  // off the top edge
      return;
    }
    MoveUpToAdditive(cx_, bullet_, rocket_.Top + kBulletReach, DelayCount(cx_, 5));
    SlideOutOpaque(cx_, bullet_, DelayCount(cx_, 5), "up");
    ToggleSpritePicture(cx_, rocket_);  // on fire
    // The rocket flies on to a place that is not over the gun.
    PlaySoundAsync(cx_, "aobj_invaders_gun_move.wav", "LOOP");
    int place = 0;
    do {
      place = RandomInt(cx_, 3, 1);
    } while (place == gun_.SlotNumber);
    while (rocket_.SlotNumber != place) GlideToNextSlot(cx_, rocket_, DelayCount(cx_, 7));
    ToggleSpritePicture(cx_, rocket_);
    StopSound(cx_);
    if (CompleteRepetition(f_)) PlayReward(cx_);
  }

  Context& cx_;
  ActivityFrame f_;
  Sprite gun_, bullet_, rocket_;
};

}  // namespace

const ActivityMedia& HitTheRocketMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_invaders_gun"}, {"aobj_invaders_bullet"}, {"aobj_invaders_rocket"},
                   {"aobj_invaders_rocket_fire"}},
      .sounds = {"aobj_say_move_shoot.wav", "aobj_invaders_shoot.wav", "aobj_invaders_gun_move.wav",
                 "aobj_invaders_rocket_fly.wav"},
      .music = "invaders.mid"};
  return media;
}

void RunHitTheRocket(Context& cx) { HitTheRocket(cx).Run(); }

}  // namespace pv
