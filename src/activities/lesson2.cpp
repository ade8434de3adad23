// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segments 2 to 5: two switches working independently. The stage is split in two halves;
// each switch has its own picture, its own effect on its own half and its own number of
// presses, after which its half closes.

#include <array>

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "activities/lesson2_frame.h"
#include "base/rounding.h"
#include "sprites/drawing.h"
#include "sprites/movement.h"
#include "sprites/paths.h"
#include "sprites/picture_pool.h"
#include "sprites/stage.h"
#include "timing_sound/killtime.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

// Top that centres a sprite on a row.
int CentredOn(const Sprite& s, int row) { return row - s.HalfHeight; }

// Segment 2, left: a disc of concentric circles that shrinks away and grows back in the
// next colour.
class GrowingCircle {
 public:
  explicit GrowingCircle(Context& cx)
      : cx_(cx),
        x_(Round16(cx.sprites.Grid.ScreenWidthPx / 4.0)),
        y_(cx.sprites.Grid.RowHalf),
        radius_(Round16(cx.sprites.Grid.ScreenWidthPx / 10.0)) {}

  void Draw(bool paced) {
    for (int r = 1; r <= radius_; ++r) Ring(r, kColours[colour_], paced);
  }

  void Effect() {
    PlaySoundAsync(cx_, "aobj_burst_up.wav", "DONT_LOOP");
    for (int r = radius_; r >= 1; --r) Ring(r, 0, true);
    StopSound(cx_);
    colour_ = (colour_ + 1) % kColours.size();
    PlaySoundAsync(cx_, "aobj_burst_fall.wav", "DONT_LOOP");
    Draw(true);
    StopSound(cx_);
  }

 private:
  static constexpr std::array<Pixel, 5> kColours{Rgb(255, 255, 102), Rgb(255, 153, 255), Rgb(102, 204, 0),
                                                 Rgb(102, 204, 255), Rgb(255, 51, 0)};
  void Ring(int r, Pixel colour, bool paced) {
    ShowChange(cx_, cx_.win.PBACK.DrawCircle(x_, y_, r, colour));
    if (paced) PaceStep(cx_, DelayCount(cx_, 15));
  }
  Context& cx_;
  int x_, y_, radius_;
  std::size_t colour_ = 0;
};

}  // namespace

const ActivityMedia& GrowingCircleCarMovingMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_car_tunnel"}, {"aobj_car_up"}, {"aobj_car_down"}},
      .sounds = {"aobj_burst_up.wav", "aobj_burst_fall.wav", "aobj_car.wav"}};
  return media;
}

void RunGrowingCircleCarMoving(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  GrowingCircle circle(cx);
  Sprite tunnelTop, tunnelBottom, carUp, carDown;
  TwoSwitchActivity activity;
  activity.title = "Level 1: Growing Circle - Car Moving";
  activity.leftHalf = Rgb(66, 66, 66);
  activity.rightHalf = Rgb(0, 0, 0);
  activity.dividerBand = 2;
  activity.dividerColour = Rgb(100, 100, 100);
  activity.load = [&] {
    LoadSpriteNoMask(cx, tunnelTop, "aobj_car_tunnel");
    LoadSpriteNoMask(cx, tunnelBottom, "aobj_car_tunnel");
    LoadSprite(cx, carUp, "aobj_car_up");
    LoadSprite(cx, carDown, "aobj_car_down");
  };
  activity.place = [&] {
    circle.Draw(false);
    DrawSpriteOpaqueAtSlot(cx, tunnelTop, 0, 0, 3);
    DrawSpriteOpaqueAtSlot(cx, tunnelBottom, 0, g.ScreenHeightPx - tunnelBottom.Height, 3);
    DrawSpriteAtSlot(cx, carUp, 0, CentredOn(carUp, g.RowHalf), 3);
  };
  activity.keepClear = [&] { return std::vector<Rect>{SpriteRect(tunnelTop), SpriteRect(tunnelBottom), SpriteRect(carUp)}; };
  activity.leftEffect = [&] { circle.Effect(); };
  activity.rightEffect = [&] {
    PlaySoundAsync(cx, "aobj_car.wav", "LOOP");
    ApproachSprite(cx, carUp, tunnelTop, "bottom", DelayCount(cx, 5));
    SlideOut(cx, carUp, DelayCount(cx, 6), "up");
    WaitSeconds(cx, 0.5);
    SlideInAtSlot(cx, carDown, carDown.Left, tunnelTop.Top + tunnelTop.Height + 1, 3, DelayCount(cx, 6), "down");
    ApproachSprite(cx, carDown, tunnelBottom, "top", DelayCount(cx, 5));
    SlideOut(cx, carDown, DelayCount(cx, 6), "down");
    WaitSeconds(cx, 0.5);
    SlideInAtSlot(cx, carUp, carUp.Left, tunnelBottom.Top - carUp.Height, 3, DelayCount(cx, 6), "up");
    MoveUpTo(cx, carUp, CentredOn(carUp, g.RowHalf), DelayCount(cx, 5));
    StopSound(cx);
  };
  RunTwoSwitchActivity(cx, activity);
}

const ActivityMedia& BallFallingDogBarkingMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_checker_catcher"}, {"aobj_checkers_blue"}, {"aobj_checkers_green"},
                   {"aobj_checkers_yellow"}, {"aobj_checkers_red"}, {"aobj_checkers_purple"},
                   {"aobj_dog_head"}, {"aobj_dog_head_marquis"}},
      .sounds = {"aobj_checker_falling.wav", "aobj_checker_crash.wav", "aobj_dog_bark.wav"}};
  return media;
}

void RunBallFallingDogBarking(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  static constexpr std::array<const char*, 5> kPieces{"aobj_checkers_blue", "aobj_checkers_green",
                                                      "aobj_checkers_yellow", "aobj_checkers_red",
                                                      "aobj_checkers_purple"};
  Sprite catcher, dog;
  std::array<Sprite, kPieces.size()> pieces;
  std::size_t next = 0;
  TwoSwitchActivity activity;
  activity.title = "Level 1: Ball Falling - Dog Barking";
  activity.leftHalf = Rgb(0, 0, 0);
  activity.rightHalf = Rgb(66, 0, 0);
  activity.dividerBand = 3;
  activity.dividerColour = Rgb(255, 0, 0);
  activity.pauseBeforeLeftErase = true;
  activity.load = [&] {
    LoadSpriteNoMask(cx, catcher, "aobj_checker_catcher");
    for (std::size_t i = 0; i < pieces.size(); ++i) LoadSpriteNoMask(cx, pieces[i], kPieces[i]);
    LoadSpriteNoMask(cx, dog, "aobj_dog_head");
    SetSpriteAltName(dog, "aobj_dog_head_marquis");
  };
  activity.place = [&] {
    DrawSpriteOpaqueAtSlot(cx, catcher, 0, g.ScreenHeightPx - catcher.Height, 1);
    DrawSpriteOpaqueAtSlot(cx, dog, 0, CentredOn(dog, g.RowHalf), 3);
  };
  activity.leftEffect = [&] {
    Sprite& piece = pieces[next];
    next = (next + 1) % pieces.size();
    PlaySoundAsync(cx, cx.InMediaFolder("aobj_checker_falling.wav"), "LOOP");
    PlaceSpriteAtSlot(cx, piece, 0, -piece.Height, 1);
    MoveDownToOpaque(cx, piece, catcher.Top - piece.Height, DelayCount(cx, 8));
    PlaySoundAsync(cx, cx.InMediaFolder("aobj_checker_crash.wav"), "DONT_LOOP");
    SlideOutOpaque(cx, piece, DelayCount(cx, 9), "down");
  };
  activity.rightEffect = [&] {
    ToggleSpritePicture(cx, dog);
    for (int bark = 0; bark < 2; ++bark) PlaySoundSync(cx, cx.InMediaFolder("aobj_dog_bark.wav"), "DONT_LOOP");
    ToggleSpritePicture(cx, dog);
  };
  RunTwoSwitchActivity(cx, activity);
}

const ActivityMedia& ProjectilePinwheelMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_launcher"}, {"aobj_projectile"}, {"aobj_pinwheel", 18}},
      .sounds = {"aobj_projectile_launch.wav", "aobj_projectile_crash.wav", "aobj_projectile_down.wav",
                 "aobj_pinwheel_click.wav"}};
  return media;
}

void RunProjectilePinwheel(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  Sprite launcher, projectile, pinwheel;
  TwoSwitchActivity activity;
  activity.title = "Level 1: Projectile Launched - Pinwheel Turning";
  activity.leftHalf = Rgb(0, 0, 0);
  activity.rightHalf = Rgb(0, 0, 66);
  activity.dividerBand = 3;
  activity.dividerColour = Rgb(0, 100, 0);
  activity.pauseBeforeLeftErase = activity.pauseBeforeRightErase = true;
  activity.load = [&] {
    LoadSprite(cx, launcher, "aobj_launcher");
    LoadSprite(cx, projectile, "aobj_projectile");
    LoadSpriteNoMask(cx, pinwheel, "aobj_pinwheel_1");
  };
  activity.place = [&] {
    DrawSpriteAtSlot(cx, launcher, 0, g.ScreenHeightPx - launcher.Height - 20, 1);
    StampSprite(cx, launcher);
    DrawSpriteAtSlot(cx, projectile, 0, launcher.Top, 1);
    DrawSpriteOpaqueAtSlot(cx, pinwheel, 0, CentredOn(pinwheel, g.RowHalf), 3);
  };
  activity.keepClear = [&] { return std::vector<Rect>{SpriteRect(launcher), SpriteRect(pinwheel)}; };
  activity.leftEffect = [&] {
    PlaySoundAsync(cx, "aobj_projectile_launch.wav", "DONT_LOOP");
    MoveUpTo(cx, projectile, 0, DelayCount(cx, 6));
    PlaySoundSync(cx, "aobj_projectile_crash.wav", "DONT_LOOP");
    PlaySoundAsync(cx, "aobj_projectile_down.wav", "DONT_LOOP");
    MoveDownTo(cx, projectile, launcher.Top, DelayCount(cx, 6));
    StopSound(cx);
  };
  activity.rightEffect = [&] {
    PlaySoundAsync(cx, "aobj_pinwheel_click.wav", "LOOP");
    for (int turn = 0; turn < 3; ++turn) PlayFramesForward(cx, pinwheel, "aobj_pinwheel", DelayCount(cx, 1), 18);
    StopSound(cx);
  };
  RunTwoSwitchActivity(cx, activity);
}

const ActivityMedia& CheckersLightBulbMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_knocker_blue"}, {"aobj_knocker_red"}, {"aobj_bulb_off"}, {"aobj_bulb_on"}},
      .sounds = {"aobj_knocker_move.wav", "aobj_knocker_crash.wav", "aobj_bulb_on.wav", "aobj_bulb_off.wav"}};
  return media;
}

void RunCheckersLightBulb(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  Sprite blue, red, bulb;
  TwoSwitchActivity activity;
  activity.title = "Level 1: Checkers Knocking - Light Bulb On and Off";
  activity.leftHalf = Rgb(0, 0, 0);
  activity.rightHalf = Rgb(0, 0, 66);
  activity.dividerBand = 3;
  activity.dividerColour = Rgb(64, 64, 128);
  activity.pauseBeforeLeftErase = activity.pauseBeforeRightErase = true;
  activity.load = [&] {
    LoadSprite(cx, blue, "aobj_knocker_blue");
    LoadSprite(cx, red, "aobj_knocker_red");
    LoadSpriteNoMask(cx, bulb, "aobj_bulb_off");
    SetSpriteAltName(bulb, "aobj_bulb_on");
  };
  activity.place = [&] {
    DrawSpriteAtSlot(cx, blue, 0, 20, 1);
    DrawSpriteAtSlot(cx, red, 0, g.ScreenHeightPx - red.Height - 20, 1);
    DrawSpriteOpaqueAtSlot(cx, bulb, 0, CentredOn(bulb, g.RowHalf), 3);
  };
  activity.keepClear = [&] { return std::vector<Rect>{SpriteRect(blue), SpriteRect(red), SpriteRect(bulb)}; };
  activity.leftEffect = [&] {
    PlaySoundAsync(cx, "aobj_knocker_move.wav", "LOOP");
    while (blue.Top + blue.Height < red.Top) {
      StepDown(cx, blue, 1, 0);
      StepUpYielding(cx, red, 1, DelayCount(cx, 8));
    }
    PlaySoundSync(cx, "aobj_knocker_crash.wav", "DONT_LOOP");
    PlaySoundAsync(cx, "aobj_knocker_move.wav", "LOOP");
    while (blue.Top > 20) {
      StepUpYielding(cx, blue, 1, 0);
      StepDown(cx, red, 1, DelayCount(cx, 8));
    }
    StopSound(cx);
  };
  activity.rightEffect = [&] {
    ToggleSpritePicture(cx, bulb);
    PlaySoundSync(cx, "aobj_bulb_on.wav", "DONT_LOOP");
    ToggleSpritePicture(cx, bulb);
    PlaySoundAsync(cx, "aobj_bulb_off.wav", "DONT_LOOP");
  };
  RunTwoSwitchActivity(cx, activity);
}

}  // namespace pv
