// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/switch_pictures.h"

#include <algorithm>
#include <array>

#include "base/rounding.h"
#include "sprites/picture_pool.h"
#include "sprites/stage.h"
#include "sprites/switch_placement.h"

namespace pv {

namespace {

enum class Side { Left, Right };

struct SwitchSurfaces {
  Surface& picture;
  Surface& mask;
  Surface& saveBack;
};

SwitchSurfaces SurfacesOf(Context& cx, Side side) {
  ActivityWindow& w = cx.win;
  if (side == Side::Left) return {w.PBSwitchLeft, w.PBSwitchMaskLeft, w.PBSwitchSaveBackLeft};
  return {w.PBSwitchRight, w.PBSwitchMaskRight, w.PBSwitchSaveBackRight};
}

struct Choice {
  const char* picture;
  const char* mask;
  const char* sound;
};

// Choices 2 to 8: the coloured switches, which share one shape.
constexpr std::array<Choice, 7> kColouredSwitches{{
    {"aobj_switch_red.jpg", "aobj_switch_mask.jpg", "aobj_switch_press_red.wav"},
    {"aobj_switch_blue.jpg", "aobj_switch_mask.jpg", "aobj_switch_press_blue.wav"},
    {"aobj_switch_green.jpg", "aobj_switch_mask.jpg", "aobj_switch_press_green.wav"},
    {"aobj_switch_purple.jpg", "aobj_switch_mask.jpg", "aobj_switch_press_purple.wav"},
    {"aobj_switch_yellow.jpg", "aobj_switch_mask.jpg", "aobj_switch_press_yellow.wav"},
    {"aobj_switch_orange.jpg", "aobj_switch_mask.jpg", "aobj_switch_press_orange.wav"},
    {"aobj_switch_pink.jpg", "aobj_switch_mask.jpg", "aobj_switch_press_pink.wav"},
}};
// Choice 9: the key that stands in for the switch.
constexpr Choice kSpaceBar{"aobj_switch_space_bar.jpg", "aobj_switch_space_bar_mask.jpg", "aobj_switch_space_bar.wav"};
constexpr Choice kEnterKey{"aobj_switch_enter_key.jpg", "aobj_switch_enter_key_mask.jpg", "aobj_switch_enter_key.wav"};

void LoadChoice(Context& cx, SwitchPicture& p, Side side, int choice) {
  SwitchSurfaces s = SurfacesOf(cx, side);
  if (choice == 1) {
    s.picture = Surface();
    p.PressSound = kNoSwitchPicture;
  } else if (choice >= 2 && choice <= 9) {
    const Choice& c = choice == 9 ? (side == Side::Left ? kSpaceBar : kEnterKey) : kColouredSwitches[choice - 2];
    LoadMaskedPicture(cx, cx.InMediaFolder(c.picture), cx.InMediaFolder(c.mask), s.picture, s.mask);
    p.PressSound = c.sound;
  }
  p.Height = static_cast<std::int16_t>(s.picture.Height());
  p.Width = static_cast<std::int16_t>(s.picture.Width());
  p.HalfHeight = Round16(p.Height / 2.0);
  p.HalfWidth = Round16(p.Width / 2.0);
  p.Shown = kFalse;
}

// A picture placed partly off the stage is moved in, as little as needed, so that the
// student sees all of it; the record keeps the place where it was drawn.
void KeepInsideTheStage(const Surface& stage, SwitchPicture& p, int w, int h) {
  p.Left = static_cast<std::int16_t>(std::max(0, std::min<int>(p.Left, stage.Width() - w)));
  p.Top = static_cast<std::int16_t>(std::max(0, std::min<int>(p.Top, stage.Height() - h)));
}

void Show(Context& cx, SwitchPicture& p, Side side) {
  // Without a chosen picture the emptied surface is never drawn.
  if (p.Shown == kTrue || p.PressSound == kNoSwitchPicture) return;
  SwitchSurfaces s = SurfacesOf(cx, side);
  const int w = s.picture.Width(), h = s.picture.Height();
  KeepInsideTheStage(cx.win.PBACK, p, w, h);
  s.saveBack.Resize(w, h);
  Blit(s.saveBack, 0, 0, w, h, cx.win.PBACK, p.Left, p.Top, RasterOp::Copy);
  ShowChange(cx, DrawThroughMask(cx.win.PBACK, p.Left, p.Top, s.mask, s.picture));
  p.Shown = kTrue;
}

void Hide(Context& cx, SwitchPicture& p, Side side) {
  if (p.Shown == kFalse) return;
  const Surface& saved = SurfacesOf(cx, side).saveBack;
  ShowChange(cx, Blit(cx.win.PBACK, p.Left, p.Top, saved.Width(), saved.Height(), saved, 0, 0, RasterOp::Copy));
  p.Shown = kFalse;
}

}  // namespace

void LoadSwitchPictures(Context& cx, SwitchPicture& left, SwitchPicture& right) {
  LoadChoice(cx, left, Side::Left, cx.settings.LeftSwitchImage);
  LoadChoice(cx, right, Side::Right, cx.settings.RightSwitchImage);
}

void SetSwitchPicturePosition(SwitchPicture& p, int left, int top) {
  p.Left = static_cast<std::int16_t>(left);
  p.Top = static_cast<std::int16_t>(top);
}

void KeepSwitchPicturesClear(Context& cx, SwitchPicture& left, SwitchPicture& right, const std::vector<Rect>& objects) {
  const Surface& stage = cx.win.PBACK;
  for (SwitchPicture* p : {&left, &right}) {
    if (p->PressSound == kNoSwitchPicture) continue;
    const Rect clear = ClearPlace({p->Left, p->Top, p->Width, p->Height}, stage.Width(), stage.Height(), objects);
    SetSwitchPicturePosition(*p, clear.x, clear.y);
  }
}

void ShowSwitchLeft(Context& cx, SwitchPicture& p) { Show(cx, p, Side::Left); }
void ShowSwitchRight(Context& cx, SwitchPicture& p) { Show(cx, p, Side::Right); }
void HideSwitchLeft(Context& cx, SwitchPicture& p) { Hide(cx, p, Side::Left); }
void HideSwitchRight(Context& cx, SwitchPicture& p) { Hide(cx, p, Side::Right); }

}  // namespace pv
