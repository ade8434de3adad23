// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/lesson6_choices.h"

#include "activities/step_scanning.h"
#include "runtime/shared_routines.h"
#include "sprites/scan_pointer.h"
#include "timing_sound/sound.h"

namespace pv {

int NoSignRow::RowTop() const { return ScanRowTop(f_.cx, kChoiceRowGap); }

void NoSignRow::PlaceSwitchPictures(const std::vector<Rect>& alsoClearOf) {
  constexpr int kMargin = 40;  // from the side edges
  constexpr int kDrop = 20;    // below two thirds of the height
  const ScreenGrid& g = f_.cx.sprites.Grid;
  LoadFrameSwitches(f_);
  SetSwitchPicturePosition(f_.Left, kMargin, g.RowTwoThirds + kDrop);
  SetSwitchPicturePosition(f_.Right, g.ScreenWidthPx - kMargin - f_.Right.Width, g.RowTwoThirds + kDrop);
  KeepFrameSwitchesClearOfScanning(f_, alsoClearOf);
}

void NoSignRow::ChooseFirstPlace() { place = RandomInt(f_.cx, 2, 2); }

void NoSignRow::ChooseNextPlace() {
  const int pointer = f_.cx.sprites.ScanIndex;
  do {
    place = RandomInt(f_.cx, 3, 1);
  } while (place == pointer);
}

bool NoSignRow::OnRealItem() const { return f_.cx.sprites.ScanIndex == place; }

ActiveSwitches NoSignRow::Active() const { return {!OnRealItem(), OnRealItem()}; }

void NoSignRow::Step() {
  Context& cx = f_.cx;
  CountLeftPress(cx);
  if (withMusic_) KeepMusicPlaying(cx);
  NextScanTarget(cx);
  ShowScanPointer(cx);
  PlaySoundAsync(cx, OnRealItem() ? "aobj_scan_good_beep.wav" : "aobj_scan_bad_beep.wav", "DONT_LOOP");
}

void NoSignRow::WrongSelect() {
  Context& cx = f_.cx;
  CountRightPress(cx);
  if (withMusic_) KeepMusicPlaying(cx);
  PlaySoundSync(cx, cx.InMediaFolder("aobj_say_no_try_again.wav"), "DONT_LOOP");
  CountInappropriateRightPress(cx);
}

}  // namespace pv
