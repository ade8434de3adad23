// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/stage.h"

#include <algorithm>

#include "timing_sound/killtime.h"

namespace pv {

double WindowWidthPx(Context& cx) {
  return cx.platform.view->WindowWidth();
}

double WindowHeightPx(Context& cx) {
  return cx.platform.view->WindowHeight();
}

void ShowChange(Context& cx, const Rect& changed) {
  if (!changed.Empty()) cx.platform.presenter->Present(changed);
}

void FinishAnimation(Context& cx) {
  cx.platform.presenter->Flush();
}

void PaceStep(Context& cx, double delay) {
  cx.platform.delays->Delaying(delay);
  Delay(delay);
}

void PaceFrame(Context& cx, double delay) {
  FinishAnimation(cx);
  PaceStep(cx, delay);
  // The student's reward pace holds each frame for that many refreshes (1 is the usual).
  const int refreshes = std::clamp(cx.profile.RewardPace, kMinRewardPace, kMaxRewardPace);
  WaitSeconds(cx, cx.platform.presenter->RefreshSeconds() * refreshes);
}

bool HasSlot(const Sprite& s) { return s.Slot >= 0 && s.Slot < kPoolSize; }

Rect DrawSpritePart(Context& cx, Surface& dst, const Sprite& s, int x, int y, int sx, int sy, int w, int h,
                    DrawMode mode) {
  if (!HasSlot(s)) return {};
  const Surface& picture = cx.win.PBPic[s.Slot];
  switch (mode) {
    case DrawMode::Masked: return BlitMasked(dst, x, y, w, h, cx.win.PBMask[s.Slot], picture, sx, sy);
    case DrawMode::Opaque: return Blit(dst, x, y, w, h, picture, sx, sy, RasterOp::Copy);
    case DrawMode::Additive: return Blit(dst, x, y, w, h, picture, sx, sy, RasterOp::Paint);
  }
  return {};
}

Rect DrawSpriteOn(Context& cx, Surface& dst, const Sprite& s, int x, int y, DrawMode mode) {
  return DrawSpritePart(cx, dst, s, x, y, 0, 0, s.Width, s.Height, mode);
}

Rect ComposingArea(const Surface& composer, int x, int y, int w, int h) {
  return {x, y, std::min(w, composer.Width()), std::min(h, composer.Height())};
}

Rect RestoreFromClean(Context& cx, const Rect& area) {
  return Blit(cx.win.PBACK, area.x, area.y, area.w, area.h, cx.win.PBSaveBack, area.x, area.y, RasterOp::Copy);
}

void DrawPartWithin(Context& cx, const Sprite& s, int x, int y, int sx, int sy, int w, int h, const Rect& area,
                    DrawMode mode) {
  const int x0 = std::max(x, area.x), y0 = std::max(y, area.y);
  const int x1 = std::min(x + w, area.x + area.w), y1 = std::min(y + h, area.y + area.h);
  if (x1 <= x0 || y1 <= y0) return;
  DrawSpritePart(cx, cx.win.PBACK, s, x0, y0, sx + x0 - x, sy + y0 - y, x1 - x0, y1 - y0, mode);
}

void DrawSpriteWithin(Context& cx, const Sprite& s, const Rect& area, DrawMode mode) {
  DrawPartWithin(cx, s, s.Left, s.Top, 0, 0, s.Width, s.Height, area, mode);
}

Rect DrawThroughMask(Surface& dst, int x, int y, const Surface& mask, const Surface& picture) {
  // Each of the two is clipped to its own size where they differ.
  const int w = std::max(mask.Width(), picture.Width()), h = std::max(mask.Height(), picture.Height());
  return BlitMasked(dst, x, y, w, h, mask, picture, 0, 0);
}

}  // namespace pv
