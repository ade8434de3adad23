// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 18, Sounds: pictures of things that make a sound are offered one at a time among
// "no" signs; selecting the real picture plays its sound. The seven sounds come round in
// one shuffled order.

#include <string>
#include <vector>

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "activities/lesson6_choices.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/paths.h"
#include "sprites/picture_pool.h"
#include "sprites/scan_pointer.h"
#include "timing_sound/killtime.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr double kSlideOutDelay = 12;

class Sounds {
 public:
  explicit Sounds(Context& cx) : cx_(cx), f_(cx), row_(f_, false) {}

  void Run() {
    BeginFrame(f_, "Lesson 6: Sounds");
    SetUp();
    RunTurns(
        f_, [this] { return row_.Active(); }, [this] { row_.Step(); },
        [this] {
          if (row_.OnRealItem()) {
            Listen();
          } else {
            row_.WrongSelect();
          }
        });
    EndActivity(f_, true);
  }

 private:
  void SetUp() {
    items_ = {"aobj_sounds_phone", "aobj_music_guitar", "aobj_music_drums", "aobj_music_piano",
              "aobj_music_trumpet", "aobj_sounds_horse", "aobj_sounds_cat"};
    ShuffleItems(cx_, items_);
    row_.ChooseFirstPlace();
    for (int i = 1; i <= kRowPlaces; ++i) LoadSpriteNoMask(cx_, row_.Choice(i), i == row_.place ? items_[0] : kNoSign);
    SetSlotLayout(cx_, "right", kRowPlaces);
    InitScanPointer(cx_);
    for (int i = 1; i <= kRowPlaces; ++i) {
      DrawSpriteOpaqueAtSlot(cx_, row_.Choice(i), 0, row_.RowTop(), i);
      AddScanTarget(cx_, row_.Choice(i));
    }
    row_.PlaceSwitchPictures();
    StopSound(cx_);
    ShowScanPointer(cx_);
    PlaySoundAsync(cx_, "aobj_say_sounds.wav", "DONT_LOOP");
    item_ = 1;
  }

  void Listen() {
    CountRightPress(cx_);
    StopSound(cx_);
    PlaySoundSync(cx_, cx_.InMediaFolder(items_[item_ - 1] + ".wav"), "DONT_LOOP");
    StopSound(cx_);
    WaitSeconds(cx_, 0.5);
    // Every sound heard is a step; the seven sounds make one repetition. No spoken reward.
    if (CompleteRepetition(f_, static_cast<int>(items_.size()))) {
      WaitSeconds(cx_, 1);
      return;
    }
    item_ = item_ % static_cast<int>(items_.size()) + 1;
    Sprite& heard = row_.RealItem();
    SlideOutOpaque(cx_, heard, DelayCount(cx_, kSlideOutDelay), "up");
    ChangeSpritePictureOpaque(cx_, heard, kNoSign);
    row_.ChooseNextPlace();
    ChangeSpritePictureOpaque(cx_, row_.RealItem(), items_[item_ - 1]);
  }

  Context& cx_;
  ActivityFrame f_;
  NoSignRow row_;
  std::vector<std::string> items_;
  int item_ = 1;  // the item offered now
};

}  // namespace

const ActivityMedia& SoundsMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_sounds_phone"}, {"aobj_music_guitar"}, {"aobj_music_drums"}, {"aobj_music_piano"},
                   {"aobj_music_trumpet"}, {"aobj_sounds_horse"}, {"aobj_sounds_cat"}, {"aobj_red_no_sign"}},
      .sounds = {"aobj_say_sounds.wav", "aobj_sounds_phone.wav", "aobj_music_guitar.wav",
                 "aobj_music_drums.wav", "aobj_music_piano.wav", "aobj_music_trumpet.wav",
                 "aobj_sounds_horse.wav", "aobj_sounds_cat.wav", "aobj_scan_good_beep.wav",
                 "aobj_scan_bad_beep.wav", "aobj_say_no_try_again.wav"}};
  return media;
}

void RunSounds(Context& cx) { Sounds(cx).Run(); }

}  // namespace pv
