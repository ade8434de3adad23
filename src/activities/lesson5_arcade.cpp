// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 13, Arcade: four targets hang at the top, a projectile stands under each, and a
// pusher at the bottom is stepped along the four places; Select punches the projectile
// above it up into its target. Once all four have hit, they come down again.

#include <array>
#include <string>

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "activities/step_scanning.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/movement.h"
#include "sprites/picture_pool.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr int kPlaces = 4;
constexpr int kTargetTop = 20;
// The pusher springs back at a fixed pace, whatever the student's speed.
constexpr double kSpringBackDelay = 100;

class Arcade {
 public:
  explicit Arcade(Context& cx) : cx_(cx), f_(cx) {}

  void Run() {
    SetUp();
    if (WaitForFirstStep(f_)) {
      CountLeftPress(cx_);
      place_ = 1;
      DrawSpriteOpaqueAtSlot(cx_, pusher_, 0, PusherRestTop(), place_);
      PlaySoundAsync(cx_, "aobj_scan_good_beep.wav", "DONT_LOOP");
      EndPress(f_);
      RunTurns(
          f_, [this] { return Active(); }, [this] { Step(); }, [this] { Punch(); });
    }
    EndActivity(f_);
  }

 private:
  Sprite& Projectile(int i) { return projectiles_[i - 1]; }
  Sprite& Target(int i) { return targets_[i - 1]; }
  int H() const { return cx_.sprites.Grid.ScreenHeightPx; }
  int PusherRestTop() const { return H() - pusher_.Height; }
  bool Fired(int i) { return Projectile(i).Flag != kFalse; }

  void SetUp() {
    const ScreenGrid& g = cx_.sprites.Grid;
    SetSlotLayout(cx_, "right", kPlaces);
    StartActivityMusic(f_, "popper.mid");
    static constexpr std::array<const char*, kPlaces> kColours{"green", "orange", "blue", "red"};
    for (int i = 1; i <= kPlaces; ++i) {
      LoadSpriteNoMask(cx_, Projectile(i), std::string("aobj_popper_projectile_") + kColours[i - 1]);
    }
    for (int i = 1; i <= kPlaces; ++i) {
      const std::string target = std::string("aobj_popper_target_") + kColours[i - 1];
      LoadSpriteNoMask(cx_, Target(i), target);
      SetSpriteAltName(Target(i), target + "_hit");
    }
    LoadSpriteNoMask(cx_, pusher_, "aobj_popper_pusher");
    for (int i = 1; i <= kPlaces; ++i) {
      DrawSpriteOpaqueAtSlot(cx_, Target(i), 0, kTargetTop, i);
      // Standing on the pusher's line.
      DrawSpriteOpaqueAtSlot(cx_, Projectile(i), 0, H() - pusher_.Height - Projectile(i).Height, i);
      ClearSpriteFlag(Projectile(i));
    }
    LoadFrameSwitches(f_);
    CentreSwitchPicture(f_.Left, g.ColQuarter, g.RowHalf);
    CentreSwitchPicture(f_.Right, g.ColThreeQuarters, g.RowHalf);
    BeginFrame(f_, "Lesson 5: Arcade");
    d_ = DelayCount(cx_, 6);
    StopSound(cx_);
    PlaySoundSync(cx_, "aobj_say_move_bang.wav", "DONT_LOOP");
  }

  ActiveSwitches Active() {
    bool othersFired = true;
    for (int i = 1; i <= kPlaces; ++i) {
      if (i != place_ && !Fired(i)) othersFired = false;
    }
    return UsedItemsRule(Fired(place_), othersFired);
  }

  void Step() {
    CountLeftPress(cx_);
    KeepMusicPlaying(cx_);
    FillSpriteRect(cx_, pusher_, 0);
    place_ = place_ % kPlaces + 1;
    DrawSpriteOpaqueAtSlot(cx_, pusher_, 0, PusherRestTop(), place_);
    if (!Fired(place_)) {
      PlaySoundAsync(cx_, "aobj_scan_good_beep.wav", "DONT_LOOP");
    } else {
      PlaySoundAsync(cx_, "aobj_scan_bad_beep.wav", "DONT_LOOP");
      CountInappropriateLeftPress(cx_);
    }
  }

  void Punch() {
    CountRightPress(cx_);
    KeepMusicPlaying(cx_);
    PlaySoundAsync(cx_, "aobj_popper_puncher.wav", "DONT_LOOP");
    MoveDownToOpaque(cx_, pusher_, H() + 1, d_);  // out of sight
    MoveUpToAdditive(cx_, pusher_, PusherRestTop(), kSpringBackDelay);
    StopSound(cx_);
    if (Fired(place_)) {
      CountInappropriateRightPress(cx_);
    } else {
      Sprite& projectile = Projectile(place_);
      Sprite& target = Target(place_);
      SetSpriteFlag(projectile);
      PlaySoundAsync(cx_, "aobj_popper_move.wav", "DONT_LOOP");
      MoveUpToAdditive(cx_, projectile, target.Top + target.Height, d_);
      ToggleSpritePicture(cx_, target);  // hit
      StopSound(cx_);
      PlaySoundSync(cx_, "aobj_popper_crash.wav", "DONT_LOOP");
    }
    for (int i = 1; i <= kPlaces; ++i) {
      if (!Fired(i)) return;
    }
    // All four have hit: they come down onto the pusher's line again.
    for (int i = 1; i <= kPlaces; ++i) {
      PlaySoundAsync(cx_, "aobj_popper_move.wav", "DONT_LOOP");
      MoveDownTo(cx_, Projectile(i), pusher_.Top - Projectile(i).Height, d_);
      ToggleSpritePicture(cx_, Target(i));
      ClearSpriteFlag(Projectile(i));
      StopSound(cx_);
    }
    if (CompleteRepetition(f_)) PlayReward(cx_);
  }

  Context& cx_;
  ActivityFrame f_;
  std::array<Sprite, kPlaces> projectiles_, targets_;
  Sprite pusher_;
  int place_ = 1;  // the pusher's place, 1..4 once it is shown
  double d_ = 0;
};

}  // namespace

const ActivityMedia& ArcadeMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_popper_target_green"}, {"aobj_popper_target_green_hit"},
                   {"aobj_popper_projectile_green"}, {"aobj_popper_target_orange"},
                   {"aobj_popper_target_orange_hit"}, {"aobj_popper_projectile_orange"},
                   {"aobj_popper_target_blue"}, {"aobj_popper_target_blue_hit"},
                   {"aobj_popper_projectile_blue"}, {"aobj_popper_target_red"}, {"aobj_popper_target_red_hit"},
                   {"aobj_popper_projectile_red"}, {"aobj_popper_pusher"}},
      .sounds = {"aobj_say_move_bang.wav", "aobj_popper_puncher.wav", "aobj_popper_move.wav",
                 "aobj_popper_crash.wav", "aobj_scan_good_beep.wav", "aobj_scan_bad_beep.wav"},
      .music = "popper.mid"};
  return media;
}

void RunArcade(Context& cx) { Arcade(cx).Run(); }

}  // namespace pv
