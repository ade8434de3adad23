// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/switch_placement.h"

#include <algorithm>
#include <limits>

namespace pv {

namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect Grown(const Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

Rect ClearPlace(const Rect& picture, int stageWidth, int stageHeight, const std::vector<Rect>& objects) {
  const int maxX = std::max(0, stageWidth - picture.w), maxY = std::max(0, stageHeight - picture.h);
  Rect onStage = picture;
  onStage.x = std::clamp(picture.x, 0, maxX);
  onStage.y = std::clamp(picture.y, 0, maxY);
  std::vector<Rect> keepClear;
  for (const Rect& o : objects)
    if (!o.Empty()) keepClear.push_back(Grown(o, kSwitchPictureGap));
  auto clear = [&](const Rect& r) {
    return std::none_of(keepClear.begin(), keepClear.end(), [&](const Rect& o) { return Overlap(r, o); });
  };
  if (clear(onStage)) return onStage;
  // The nearest clear place has each edge where it was or against an edge of an object (or
  // of the stage), so those few lefts and tops are the only ones to try.
  std::vector<int> lefts{onStage.x}, tops{onStage.y};
  for (const Rect& o : keepClear) {
    for (int x : {o.x - picture.w, o.x + o.w}) lefts.push_back(std::clamp(x, 0, maxX));
    for (int y : {o.y - picture.h, o.y + o.h}) tops.push_back(std::clamp(y, 0, maxY));
  }
  Rect best = onStage;
  long long bestDistance = std::numeric_limits<long long>::max();
  for (int y : tops)
    for (int x : lefts) {
      const Rect r{x, y, picture.w, picture.h};
      if (!clear(r)) continue;
      const long long dx = x - picture.x, dy = y - picture.y, distance = dx * dx + dy * dy;
      if (distance < bestDistance) best = r, bestDistance = distance;
    }
  return best;
}

}  // namespace pv
