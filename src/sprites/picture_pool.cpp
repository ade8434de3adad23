// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/picture_pool.h"

#include <algorithm>
#include <utility>

#include "base/rounding.h"
#include "base/translation.h"
#include "sprites/drawing.h"
#include "sprites/stage.h"
#include "sprites/stage_colours.h"

namespace pv {

void ComputeScreenGrid(Context& cx) {
  const double h = WindowHeightPx(cx);
  const double w = WindowWidthPx(cx);
  ScreenGrid& g = cx.sprites.Grid;
  g.ScreenHeightPx = Round16(h);
  g.ScreenWidthPx = Round16(w);
  g.RowThird = Round16(h / 3);
  g.RowTwoThirds = Round16((h / 3) * 2);
  g.RowHalf = Round16(h / 2);
  g.RowQuarter = Round16(h / 4);
  g.RowThreeQuarters = Round16((h / 4) * 3);
  g.ColHalf = Round16(w / 2);
  g.ColQuarter = Round16(w / 4);
  g.ColThreeQuarters = Round16((w / 4) * 3);
}

int TakePoolSlot(Context& cx, const std::string& messageWhenFull) {
  for (int i = 0; i < kPoolSize; ++i) {
    if (cx.sprites.SlotInUse[i] == 0) {
      cx.sprites.SlotInUse[i] = 1;
      return i;
    }
  }
  cx.platform.dialogs->ShowMessage(messageWhenFull, kProgramTitle);
  return -1;
}

namespace {

constexpr Pixel kWhite = 0xFFFFFF;

void ThresholdMask(Surface& mask) {
  for (int y = 0; y < mask.Height(); ++y) {
    Pixel* row = mask.Row(y);
    for (int x = 0; x < mask.Width(); ++x) {
      const Pixel p = row[x];
      const int lum = (((p >> 16) & 0xFF) * 3 + ((p >> 8) & 0xFF) * 6 + (p & 0xFF)) / 10;
      row[x] = lum >= 128 ? kWhite : 0;
    }
  }
}

// Outside the shape the picture is ORed onto the stage: it must be exactly black there.
void BlackenOutsideShape(Surface& picture, const Surface& mask) {
  const int w = std::min(picture.Width(), mask.Width()), h = std::min(picture.Height(), mask.Height());
  for (int y = 0; y < h; ++y) {
    Pixel* row = picture.Row(y);
    const Pixel* shape = mask.Row(y);
    for (int x = 0; x < w; ++x) {
      if (shape[x] == kWhite) row[x] = 0;
    }
  }
}

void ReportMissingPicture(Context& cx, const std::string& error) {
  RunState& run = cx.run;
  // One message per activity (the first failure ends the activity at its next check), and
  // one per picture in a run, however many activities need it.
  std::vector<std::string>& shown = run.PictureErrorsShown;
  if (run.NextRequested != 1 && std::find(shown.begin(), shown.end(), error) == shown.end()) {
    shown.push_back(error);
    cx.platform.dialogs->ShowMessage(error, kProgramTitle);
  }
  run.NextRequested = 1;
  run.AbortWait = kTrue;
  run.PictureFailed = true;
}

}  // namespace

bool LoadPictureFile(Context& cx, const std::string& path, Surface& target) {
  PictureLoad load = cx.platform.pictures->Load(path);
  if (!load.Ok()) {
    target = Surface();
    ReportMissingPicture(cx, load.error);
    return false;
  }
  target = std::move(load.surface);
  BlackenStageGround(cx, target);
  return true;
}

bool LoadMaskedPicture(Context& cx, const std::string& picturePath, const std::string& maskPath, Surface& picture,
                       Surface& mask) {
  if (!LoadPictureFile(cx, picturePath, picture) || !LoadPictureFile(cx, maskPath, mask)) {
    picture = Surface();  // never draw half a sprite
    mask = Surface();
    return false;
  }
  ThresholdMask(mask);
  BlackenOutsideShape(picture, mask);
  return true;
}

namespace {

void RefreshSizes(Context& cx, Sprite& s) {
  const Surface& pic = cx.win.PBPic[s.Slot];
  s.Height = static_cast<std::int16_t>(pic.Height());
  s.Width = static_cast<std::int16_t>(pic.Width());
  s.HalfHeight = Round16(s.Height / 2.0);
  s.HalfWidth = Round16(s.Width / 2.0);
}

bool Load(Context& cx, Sprite& s, const std::string& name, bool withMask) {
  const int slot = TakePoolSlot(cx, Fill(Translate("Sprites", "all pictureboxes are used up, cannot add %1"), {name}));
  if (slot < 0) return false;
  s.Name = name;
  s.Slot = static_cast<std::int16_t>(slot);
  return LoadPictureIntoSlot(cx, s, name, withMask);
}

}  // namespace

bool LoadPictureIntoSlot(Context& cx, Sprite& s, const std::string& name, bool withMask) {
  if (!HasSlot(s)) return false;
  Surface& picture = cx.win.PBPic[s.Slot];
  const bool ok = withMask ? LoadMaskedPicture(cx, name + ".jpg", name + "_mask.jpg", picture, cx.win.PBMask[s.Slot])
                           : LoadPictureFile(cx, name + ".jpg", picture);
  RefreshSizes(cx, s);
  return ok;
}

bool LoadSprite(Context& cx, Sprite& s, const std::string& name) { return Load(cx, s, name, true); }

bool LoadSpriteNoMask(Context& cx, Sprite& s, const std::string& name) { return Load(cx, s, name, false); }

void ChangeSpritePicture(Context& cx, Sprite& s, const std::string& name) {
  s.Name = name;
  LoadPictureIntoSlot(cx, s, name, true);
  DrawSpriteAtSlot(cx, s, s.Left, s.Top, s.SlotNumber);
}

void ReloadSpriteAtSlot(Context& cx, Sprite& s) {
  std::swap(s.Name, s.AltName);
  LoadPictureIntoSlot(cx, s, s.Name, true);
  DrawSpriteAtSlot(cx, s, s.Left, s.Top, s.SlotNumber);
}

void ReloadSpriteInPlace(Context& cx, Sprite& s) {
  std::swap(s.Name, s.AltName);
  LoadPictureIntoSlot(cx, s, s.Name, true);
  DrawSpriteAt(cx, s, s.Left, s.Top);
}

void ToggleSpritePicture(Context& cx, Sprite& s) {
  std::swap(s.Name, s.AltName);
  LoadPictureIntoSlot(cx, s, s.Name, false);
  DrawSpriteOpaqueAtSlot(cx, s, s.Left, s.Top, s.SlotNumber);
}

void ChangeSpritePictureOpaque(Context& cx, Sprite& s, const std::string& name) {
  s.Name = name;
  LoadPictureIntoSlot(cx, s, name, false);
  DrawSpriteOpaqueAtSlot(cx, s, s.Left, s.Top, s.SlotNumber);
}

void SetSpriteFlag(Sprite& s) { s.Flag = kTrue; }
void ClearSpriteFlag(Sprite& s) { s.Flag = kFalse; }
void SetSpriteAltName(Sprite& s, const std::string& text) { s.AltName = text; }
void SetSpriteValue(Sprite& s, double value) { s.Value = Round16(value); }
void IncrementValue(std::int16_t& value) { ++value; }

}  // namespace pv
