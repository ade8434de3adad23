#include "sprites/stage.h"

#include <algorithm>

#include "timing_sound/killtime.h"

namespace pv {

double WindowWidthPx(Context& cx) {
  return cx.platform.view ? cx.platform.view->WindowWidth() : cx.win.PBACK.Width();
}

double WindowHeightPx(Context& cx) {
  return cx.platform.view ? cx.platform.view->WindowHeight() : cx.win.PBACK.Height();
}

Rect Cover(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  const int x2 = std::max(a.x + a.w, b.x + b.w), y2 = std::max(a.y + a.h, b.y + b.h);
  return {x, y, x2 - x, y2 - y};
}

void ShowChange(Context& cx, const Rect& changed) {
  if (cx.platform.presenter && !changed.Empty()) cx.platform.presenter->Present(changed);
}

void FinishAnimation(Context& cx) {
  if (cx.platform.presenter) cx.platform.presenter->Flush();
}

void PaceStep(Context& cx, double delay) {
  if (cx.platform.delays) cx.platform.delays->Delaying(delay);
  Delay(delay);
}

void PaceFrame(Context& cx, double delay) {
  FinishAnimation(cx);
  PaceStep(cx, delay);
  // The student's reward pace holds each frame for that many refreshes (1 is the usual).
  const int refreshes = std::clamp(cx.profile.RewardPace, kMinRewardPace, kMaxRewardPace);
  if (cx.platform.presenter) WaitSeconds(cx, cx.platform.presenter->RefreshSeconds() * refreshes);
}

bool HasSlot(const Sprite& s) { return s.Slot >= 0 && s.Slot < kPoolSize; }

Rect DrawSpritePart(Context& cx, Surface& dst, const Sprite& s, int x, int y, int sx, int sy, int w, int h,
                    DrawMode mode) {
  if (!HasSlot(s)) return {};
  const Surface& picture = cx.win.PBPic[s.Slot];
  switch (mode) {
    case DrawMode::Masked: {
      const Rect masked = Blit(dst, x, y, w, h, cx.win.PBMask[s.Slot], sx, sy, RasterOp::And);
      return Cover(masked, Blit(dst, x, y, w, h, picture, sx, sy, RasterOp::Paint));
    }
    case DrawMode::Opaque: return Blit(dst, x, y, w, h, picture, sx, sy, RasterOp::Copy);
    case DrawMode::Additive: return Blit(dst, x, y, w, h, picture, sx, sy, RasterOp::Paint);
  }
  return {};
}

Rect DrawSpriteOn(Context& cx, Surface& dst, const Sprite& s, int x, int y, DrawMode mode) {
  return DrawSpritePart(cx, dst, s, x, y, 0, 0, s.Width, s.Height, mode);
}

Rect DrawThroughMask(Surface& dst, int x, int y, const Surface& mask, const Surface& picture) {
  const Rect masked = Blit(dst, x, y, mask.Width(), mask.Height(), mask, 0, 0, RasterOp::And);
  return Cover(masked, Blit(dst, x, y, picture.Width(), picture.Height(), picture, 0, 0, RasterOp::Paint));
}

}  // namespace pv
