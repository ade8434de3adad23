// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 12, Pinball: the ball rolls along a ledge over five places. Step rolls it on;
// Select flaps the flipper, and with the ball over it shoots the ball up through three
// bumpers, which light up as it strikes them, and into a pipe that brings it back to the start.

#include <utility>
#include <vector>

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "activities/lesson4_turns.h"
#include "base/rounding.h"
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

constexpr Pixel kLedge = Rgb(0, 100, 0);
// The ledge's green is dark on the black stage: a lighter band along its top and bottom
// edges shows a student with low vision where the ball rolls.
constexpr Pixel kLedgeEdge = Rgb(110, 210, 110);
constexpr int kLedgeEdgeRows = 2;
constexpr int kFlipperSlot = 4;
constexpr int kFlipperFrames = 21;

class Pinball {
 public:
  explicit Pinball(Context& cx) : cx_(cx), f_(cx) {}

  void Run() {
    SetUp();
    RunStepThenActTurns(f_, {
                                [this] { return ball_.SlotNumber == kFlipperSlot; },
                                [this] { Step(); },
                                [this](bool hit) { Flip(hit); },
                                [this] { StopSound(cx_); },
                                {},
                            });
    EndActivity(f_);
  }

 private:
  void SetUp() {
    const ScreenGrid& g = cx_.sprites.Grid;
    SetSlotLayout(cx_, "right", 5);
    StartActivityMusic(f_, "circus.mid");
    LoadSprite(cx_, ball_, "aobj_pinball_ball");
    LoadSprite(cx_, green_, "aobj_bumper_green_unlit");
    LoadSprite(cx_, blue_, "aobj_bumper_blue_unlit");
    LoadSprite(cx_, red_, "aobj_bumper_red_unlit");
    SetSpriteAltName(green_, "aobj_bumper_green_lit");
    SetSpriteAltName(blue_, "aobj_bumper_blue_lit");
    SetSpriteAltName(red_, "aobj_bumper_red_lit");
    LoadSprite(cx_, runway_, "aobj_pinball_runway");
    LoadSprite(cx_, pipe_, "aobj_pinball_pipe");
    LoadSpriteNoMask(cx_, flipper_, "aobj_flipper_1");

    DrawSpriteAtSlot(cx_, red_, 0, 0, 4);
    StampSprite(cx_, red_);
    DrawSpriteAtSlot(cx_, green_, 0, g.RowQuarter, 3);
    StampSprite(cx_, green_);
    DrawSpriteAtSlot(cx_, blue_, 0, g.RowQuarter, 5);
    StampSprite(cx_, blue_);
    DrawSpriteAtSlot(cx_, flipper_, 0, g.RowThreeQuarters, kFlipperSlot);
    DrawSpriteAtSlot(cx_, runway_, 0, flipper_.Top - runway_.Height - 50, 4);
    StampSpriteAndRelease(cx_, runway_);
    DrawSpriteAtSlot(cx_, pipe_, 0, 0, 1);
    StampSprite(cx_, pipe_);
    const int ledgeTop = flipper_.Top + 2, ledgeBottom = flipper_.Top + 16;
    ShowChange(cx_, cx_.win.PBACK.FillRect(0, ledgeTop, flipper_.Left, ledgeBottom, kLedge));
    ShowChange(cx_, cx_.win.PBACK.FillRect(0, ledgeTop, flipper_.Left, ledgeTop + kLedgeEdgeRows, kLedgeEdge));
    ShowChange(cx_, cx_.win.PBACK.FillRect(0, ledgeBottom - kLedgeEdgeRows, flipper_.Left, ledgeBottom, kLedgeEdge));
    SaveBackground(cx_);

    LoadFrameSwitches(f_);
    SetSwitchPicturePosition(f_.Left, Round16(flipper_.Left / 2.0) - f_.Left.HalfWidth, flipper_.Top + 30);
    SetSwitchPicturePosition(f_.Right, flipper_.Left + flipper_.Width + 30, flipper_.Top);
    BeginFrame(f_, StageTitle(cx_, "Lesson 4: Pinball - Stage "));
    PlaySoundSync(cx_, "aobj_say_pinball.wav", "DONT_LOOP");
    d_ = DelayCount(cx_, 2);
    BallEnters(d_ * 2);
  }

  // The ball drops out of the pipe onto the ledge at place 1.
  void BallEnters(double dropDelay) {
    PlaceSpriteAtSlot(cx_, ball_, 0, pipe_.Top + pipe_.Height, 1);
    PlaySoundAsync(cx_, "aobj_pinball_roll.wav", "DONT_LOOP");
    MoveDownTo(cx_, ball_, flipper_.Top - ball_.Height, dropDelay);
    StopSound(cx_);
  }

  void Step() {
    PlaySoundAsync(cx_, "aobj_pinball_continue_roll.wav", "LOOP");
    GlideToNextSlot(cx_, ball_, d_ * 2);
  }

  void Flip(bool hit) {
    PlaySoundAsync(cx_, "aobj_pinball_flipper.wav", "DONT_LOOP");
    PlayFramesForward(cx_, flipper_, "aobj_flipper", DelayCount(cx_, 1), kFlipperFrames);
    PlayFramesBackward(cx_, flipper_, "aobj_flipper", DelayCount(cx_, 1), kFlipperFrames);
    if (!hit) return;
    PlaySoundAsync(cx_, "aobj_pinball_roll.wav", "DONT_LOOP");
    const std::vector<std::pair<Sprite*, const char*>> path{
        {&red_, "bottom"},  {&blue_, "left"}, {&green_, "right"}, {&blue_, "left"},
        {&green_, "right"}, {&red_, "bottom"}, {&green_, "top"},  {&blue_, "left"},
        {&green_, "right"}, {&red_, "bottom"}, {&green_, "top"}};
    Sprite* lit = nullptr;
    for (const auto& [bumper, side] : path) {
      ApproachSprite(cx_, ball_, *bumper, side, d_);
      PlaySoundAsync(cx_, "aobj_pinball_bumper.wav", "DONT_LOOP");
      SwitchLight(*bumper);
      if (lit) SwitchLight(*lit);
      lit = bumper;
    }
    ApproachSprite(cx_, ball_, pipe_, "right", d_);
    SwitchLight(*lit);
    SlideOut(cx_, ball_, d_ * 2.5, "left");  // into the pipe
    StopSound(cx_);
    PlaySoundSync(cx_, "aobj_pinball_pipe.wav", "DONT_LOOP");
    SlideInAtSlot(cx_, ball_, 0, pipe_.Top + pipe_.Height, 1, d_ * 2.5, "down");
    PlaySoundAsync(cx_, "aobj_pinball_continue_roll.wav", "LOOP");
    MoveDownTo(cx_, ball_, flipper_.Top - ball_.Height, d_ * 2.5);
    StopSound(cx_);
    if (CompleteRepetition(f_)) PlayReward(cx_);
  }

  // A bumper changes between lit and unlit, on the stage and in the clean background.
  void SwitchLight(Sprite& bumper) {
    ToggleSpritePicture(cx_, bumper);
    StampSprite(cx_, bumper);
  }

  Context& cx_;
  ActivityFrame f_;
  Sprite ball_, green_, blue_, red_, runway_, pipe_, flipper_;
  double d_ = 0;
};

}  // namespace

const ActivityMedia& PinballMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_pinball_ball"}, {"aobj_pinball_pipe"}, {"aobj_pinball_runway"},
                   {"aobj_bumper_red_unlit"}, {"aobj_bumper_red_lit"}, {"aobj_bumper_green_unlit"},
                   {"aobj_bumper_green_lit"}, {"aobj_bumper_blue_unlit"}, {"aobj_bumper_blue_lit"},
                   {"aobj_flipper", 21}},
      .sounds = {"aobj_say_pinball.wav", "aobj_pinball_roll.wav", "aobj_pinball_flipper.wav",
                 "aobj_pinball_bumper.wav", "aobj_pinball_pipe.wav", "aobj_pinball_continue_roll.wav"},
      .music = "circus.mid"};
  return media;
}

void RunPinball(Context& cx) { Pinball(cx).Run(); }

}  // namespace pv
