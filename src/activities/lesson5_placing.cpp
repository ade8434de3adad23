// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/lesson5_placing.h"

#include "activities/step_scanning.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/picture_pool.h"
#include "sprites/scan_pointer.h"
#include "timing_sound/sound.h"

namespace pv {

void PlacingGame::MarkAllUnplaced() {
  for (Sprite& item : items) ClearSpriteFlag(item);
}

ActiveSwitches PlacingGame::Active() {
  const int under = f_.cx.sprites.ScanIndex;
  bool othersPlaced = true;
  for (int i = 1; i <= static_cast<int>(items.size()); ++i) {
    if (i != under && !Placed(i)) othersPlaced = false;
  }
  return UsedItemsRule(Placed(under), othersPlaced);
}

void PlacingGame::FirstStep() {
  Context& cx = f_.cx;
  CountLeftPress(cx);
  ShowScanPointer(cx);
  PlaySoundAsync(cx, "aobj_scan_good_beep.wav", "DONT_LOOP");
  EndPress(f_);
}

void PlacingGame::Step() {
  Context& cx = f_.cx;
  CountLeftPress(cx);
  KeepMusicPlaying(cx);
  NextScanTarget(cx);
  ShowScanPointer(cx);
  // Stepping onto a placed item is only told, never counted against the student.
  const bool placed = Placed(cx.sprites.ScanIndex);
  PlaySoundAsync(cx, placed ? "aobj_scan_bad_beep.wav" : "aobj_scan_good_beep.wav", "DONT_LOOP");
}

bool PlacingGame::Select() {
  Context& cx = f_.cx;
  CountRightPress(cx);
  KeepMusicPlaying(cx);
  const int chosen = cx.sprites.ScanIndex;
  if (Placed(chosen)) {
    CountInappropriateRightPress(cx);
    return false;
  }
  Sprite& item = Item(chosen);
  const Destination& to = destinations[chosen - 1];
  HideScanPointer(cx);
  if (sound_ == CarrySound::DrumRollThenCymbal) {
    PlaySoundAsync(cx, "aobj_level1_drumroll.wav", "LOOP");
  } else {
    PlaySoundAsync(cx, "aobj_buttons_harp.wav", "DONT_LOOP");
  }
  CarryTo(cx, item, to.left, to.top, delay);
  StampSprite(cx, item);  // it stays where it was put
  StopSound(cx);
  if (sound_ == CarrySound::DrumRollThenCymbal) {
    PlaySoundSync(cx, "aobj_level1_cymbal.wav", "DONT_LOOP");
    StopSound(cx);
  }
  SetSpriteFlag(item);
  for (int i = 1; i <= static_cast<int>(items.size()); ++i) {
    if (!Placed(i)) {
      ShowScanPointer(cx);
      return false;
    }
  }
  return true;
}

}  // namespace pv
