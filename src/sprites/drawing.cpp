// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/drawing.h"

#include <algorithm>
#include <initializer_list>

#include "base/rounding.h"
#include "base/translation.h"
#include "sprites/picture_pool.h"
#include "sprites/stage.h"
#include "sprites/stage_colours.h"

namespace pv {

namespace {

constexpr Pixel kWhite = Rgb(255, 255, 255);

// Filled rectangles of the scenery include their far corner row and column, so that
// (x1, y1)-(x2, y2) covers x1..x2 and y1..y2.
Rect FillCorners(Surface& dst, int x1, int y1, int x2, int y2, Pixel colour) {
  return dst.FillRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1, colour);
}

void SetPosition(Sprite& s, int left, int top) {
  s.Left = static_cast<std::int16_t>(left);
  s.Top = static_cast<std::int16_t>(top);
}

void DrawOnStage(Context& cx, Sprite& s, DrawMode mode) {
  ShowChange(cx, DrawSpriteOn(cx, cx.win.PBACK, s, s.Left, s.Top, mode));
}

// Puts the clean background back over `area` and draws the sprites over it in order,
// straight on the stage (no larger than PBBltTemp, where this was once composed).
void RedrawGroup(Context& cx, const Rect& area, std::initializer_list<const Sprite*> sprites) {
  const Rect within = ComposingArea(cx.win.PBBltTemp, area.x, area.y, area.w, area.h);
  const Rect changed = RestoreFromClean(cx, within);
  for (const Sprite* s : sprites) DrawSpriteWithin(cx, *s, within, DrawMode::Masked);
  ShowChange(cx, changed);
}

// The rectangle covering both sprites, from one pixel left of and above them to
// `farMargin` pixels beyond their right and bottom edges (counted as in the width).
Rect Surrounding(const Sprite& a, const Sprite& b, int farMargin) {
  const int x0 = std::min(a.Left, b.Left) - 1;
  const int y0 = std::min(a.Top, b.Top) - 1;
  const int right = std::max(a.Left + a.Width, b.Left + b.Width);
  const int bottom = std::max(a.Top + a.Height, b.Top + b.Height);
  return {x0, y0, right - x0 + farMargin, bottom - y0 + farMargin};
}

}  // namespace

void DrawSpriteAt(Context& cx, Sprite& s, int left, int top) {
  SetPosition(s, left, top);
  DrawOnStage(cx, s, DrawMode::Masked);
}

void DrawSpriteOpaqueAt(Context& cx, Sprite& s, int left, int top) {
  SetPosition(s, left, top);
  DrawOnStage(cx, s, DrawMode::Opaque);
}

void PlaceSpriteAtSlot(Context& cx, Sprite& s, int left, int top, int slot) {
  s.SlotNumber = static_cast<std::int16_t>(slot);
  const SpriteEngine& e = cx.sprites;
  if (e.SlotLayout == "right") {
    SetPosition(s, Round16(WindowWidthPx(cx) / (e.SlotCount + 1) * slot - s.HalfWidth), top);
  } else if (e.SlotLayout == "down") {
    SetPosition(s, left, Round16(WindowHeightPx(cx) / (e.SlotCount + 1) * slot - s.HalfHeight));
  } else {
    SetPosition(s, left, top);
  }
}

void DrawSpriteAtSlot(Context& cx, Sprite& s, int left, int top, int slot) {
  PlaceSpriteAtSlot(cx, s, left, top, slot);
  DrawOnStage(cx, s, DrawMode::Masked);
}

void DrawSpriteOpaqueAtSlot(Context& cx, Sprite& s, int left, int top, int slot) {
  PlaceSpriteAtSlot(cx, s, left, top, slot);
  DrawOnStage(cx, s, DrawMode::Opaque);
}

void FillSpriteRect(Context& cx, Sprite& s, Pixel colour) {
  ShowChange(cx, FillCorners(cx.win.PBACK, s.Left, s.Top, s.Left + s.Width, s.Top + s.Height, colour));
}

void SaveBackground(Context& cx) {
  ActivityWindow& w = cx.win;
  if (w.PBSaveBack.Width() != w.PBACK.Width() || w.PBSaveBack.Height() != w.PBACK.Height()) {
    w.PBSaveBack.Resize(w.PBACK.Width(), w.PBACK.Height());
  }
  Blit(w.PBSaveBack, 0, 0, w.PBACK.Width(), w.PBACK.Height(), w.PBACK, 0, 0, RasterOp::Copy);
}

void StampSprite(Context& cx, Sprite& s) { DrawSpriteOn(cx, cx.win.PBSaveBack, s, s.Left, s.Top, DrawMode::Masked); }

void StampSpriteAndRelease(Context& cx, Sprite& s) {
  StampSprite(cx, s);
  if (HasSlot(s)) cx.sprites.SlotInUse[s.Slot] = 0;
}

void FillHalves(Context& cx, Pixel leftColour, Pixel rightColour) {
  const ScreenGrid& g = cx.sprites.Grid;
  Surface& stage = cx.win.PBACK;
  const Rect left = FillCorners(stage, 0, 0, g.ColHalf, g.ScreenHeightPx, StageColour(cx, leftColour));
  const Rect right = FillCorners(stage, g.ColHalf + 1, 0, g.ScreenWidthPx, g.ScreenHeightPx, StageColour(cx, rightColour));
  ShowChange(cx, Cover(left, right));
}

void DrawCentreDivider(Context& cx, int band, Pixel colour) {
  const ScreenGrid& g = cx.sprites.Grid;
  Surface& stage = cx.win.PBACK;
  Rect changed = FillCorners(stage, g.ColHalf - 2 - band, 0, g.ColHalf - 2, g.ScreenHeightPx, colour);
  changed = Cover(changed, FillCorners(stage, g.ColHalf + 2, 0, g.ColHalf + 2 + band, g.ScreenHeightPx, colour));
  for (int y = 1; y <= g.ScreenHeightPx; y += 5) {
    changed = Cover(changed, FillCorners(stage, g.ColHalf - 1, y, g.ColHalf + 1, y + 3, kWhite));
  }
  ShowChange(cx, changed);
}

void SetSlotLayout(Context& cx, const std::string& layoutWord, int count) {
  cx.sprites.SlotLayout = layoutWord;
  cx.sprites.SlotCount = static_cast<std::int16_t>(count);
}

std::int16_t SlotCentre(Context& cx, int k, int n, const std::string& layoutWord) {
  if (layoutWord == "right") return Round16(WindowWidthPx(cx) / (n + 1) * k);
  if (layoutWord == "down") return Round16(WindowHeightPx(cx) / (n + 1) * k);
  return 0;
}

void DrawSpritePair(Context& cx, Sprite& lower, Sprite& upper) {
  RedrawGroup(cx, Surrounding(lower, upper, 2), {&lower, &upper});
}

void DrawSpriteTrio(Context& cx, Sprite& back, Sprite& middle, Sprite& front) {
  RedrawGroup(cx, Surrounding(back, middle, 2), {&back, &middle, &front});
}

bool CaptureSpritePair(Context& cx, Sprite& newSprite, Sprite& a, Sprite& b) {
  const int slot = TakePoolSlot(cx, Translate("Sprites", "all pictureboxes are used up"));
  if (slot < 0) return false;
  const Rect area = Surrounding(a, b, 1);
  Surface& picture = cx.win.PBPic[slot];
  picture.Resize(area.w, area.h);
  Blit(picture, 0, 0, area.w, area.h, cx.win.PBACK, area.x, area.y, RasterOp::Copy);
  newSprite.Slot = static_cast<std::int16_t>(slot);
  newSprite.Height = static_cast<std::int16_t>(area.h);
  newSprite.Width = static_cast<std::int16_t>(area.w);
  newSprite.HalfHeight = Round16(area.h / 2.0);
  newSprite.HalfWidth = Round16(area.w / 2.0);
  SetPosition(newSprite, area.x, area.y);
  return true;
}

}  // namespace pv
