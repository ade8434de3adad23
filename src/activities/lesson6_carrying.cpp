// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/lesson6_carrying.h"

#include "activities/activity_frame.h"
#include "activities/lesson6_choices.h"
#include "activities/step_scanning.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/picture_pool.h"
#include "sprites/scan_pointer.h"
#include "timing_sound/killtime.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr int kBaseLift = 5;  // pixels between the base picture and the bottom edge
constexpr double kCarryDelay = 5;

void Pause(Context& cx, double seconds) {
  if (seconds > 0) WaitSeconds(cx, seconds);
}

class Carrying {
 public:
  Carrying(Context& cx, const CarryingGame& game) : cx_(cx), game_(game), items_(game.items), f_(cx), row_(f_, true) {}

  void Run() {
    BeginFrame(f_, game_.title);
    StartActivityMusic(f_, game_.music);
    BeginRound();
    RunTurns(
        f_, [this] { return row_.Active(); }, [this] { row_.Step(); },
        [this] {
          if (row_.OnRealItem()) {
            Carry();
          } else {
            row_.WrongSelect();
          }
        });
    EndActivity(f_, true);
  }

 private:
  void BeginRound() {
    const ScreenGrid& g = cx_.sprites.Grid;
    const bool first = !begun_;
    begun_ = true;
    if (game_.shuffleEachRound) ShuffleItems(cx_, items_);
    // Every round starts with the pointer at place 1, so the first item needs a Step.
    if (!first) BringScanIndexToFirst(cx_);
    row_.ChooseFirstPlace();
    if (first) {
      for (int i = 1; i <= kRowPlaces; ++i) {
        if (i == row_.place) {
          LoadSprite(cx_, row_.Choice(i), items_[0].picture);
        } else {
          LoadSpriteNoMask(cx_, row_.Choice(i), kNoSign);
        }
      }
      SetSlotLayout(cx_, "right", kRowPlaces);
      InitScanPointer(cx_);
      LoadSpriteNoMask(cx_, base_, game_.base);
    }
    DrawSpriteOpaqueAtSlot(cx_, base_, 0, g.ScreenHeightPx - base_.Height - kBaseLift, 2);
    SaveBackground(cx_);
    // The row is drawn after the clean stage is saved, so that no item is left behind in
    // it when it is carried away.
    if (!first) {
      FillSpriteRect(cx_, row_.RealItem(), 0);
      ChangeSpritePicture(cx_, row_.RealItem(), items_[0].picture);
    }
    for (int i = 1; i <= kRowPlaces; ++i) {
      DrawSpriteAtSlot(cx_, row_.Choice(i), 0, row_.RowTop(), i);
      if (first) AddScanTarget(cx_, row_.Choice(i));
    }
    if (first) row_.PlaceSwitchPictures({SpriteRect(base_)});
    item_ = 1;
    StopSound(cx_);
    if (first && game_.introductionBeforePointer) PlaySoundSync(cx_, game_.introduction, "DONT_LOOP");
    ShowScanPointer(cx_);
    if (first && !game_.introductionBeforePointer) PlaySoundAsync(cx_, game_.introduction, "DONT_LOOP");
  }

  void Carry() {
    CountRightPress(cx_);
    KeepMusicPlaying(cx_);
    Sprite& chosen = row_.RealItem();
    const CarriedItem& item = items_[item_ - 1];
    StopSound(cx_);
    PlaySoundAsync(cx_, game_.drumRollAndCymbal ? "aobj_level1_drumroll.wav" : "aobj_bigpeg_peg_down.wav",
                   game_.drumRollAndCymbal ? "LOOP" : "DONT_LOOP");
    CarryTo(cx_, chosen, base_.Left + item.left, base_.Top + item.top, DelayCount(cx_, kCarryDelay));
    if (game_.drumRollAndCymbal) {
      StopSound(cx_);
      PlaySoundSync(cx_, "aobj_level1_cymbal.wav", "DONT_LOOP");
    }
    StampSprite(cx_, chosen);  // it stays on the base picture
    StopSound(cx_);
    PlaceSpriteAtSlot(cx_, chosen, 0, row_.RowTop(), row_.place);
    ChangeSpritePictureOpaque(cx_, chosen, kNoSign);
    row_.ChooseNextPlace();
    ++item_;
    if (item_ <= static_cast<int>(items_.size())) {
      FillSpriteRect(cx_, row_.RealItem(), 0);
      ChangeSpritePicture(cx_, row_.RealItem(), items_[item_ - 1].picture);
      return;
    }
    Pause(cx_, game_.beforeReward);
    PlayReward(cx_);
    Pause(cx_, game_.afterReward);
    if (CompleteRepetition(f_)) {
      Pause(cx_, game_.beforeEnd);
      return;
    }
    Pause(cx_, game_.beforeNextRound);
    FillWholeStage(cx_, 0);
    BeginRound();
  }

  Context& cx_;
  const CarryingGame& game_;
  std::vector<CarriedItem> items_;  // this round's order
  ActivityFrame f_;
  NoSignRow row_;
  Sprite base_;
  int item_ = 1;  // the item offered now
  bool begun_ = false;
};

}  // namespace

void PlayCarryingGame(Context& cx, const CarryingGame& game) { Carrying(cx, game).Run(); }

}  // namespace pv
