// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/switch_placement.h"

#include <algorithm>
#include <tuple>

namespace pv {

namespace {

long long Covered(const Rect& a, const Rect& b) {
  const long long w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const long long h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

long long CoveredOfAll(const Rect& r, const std::vector<Rect>& objects) {
  long long area = 0;
  for (const Rect& o : objects) area += Covered(r, o);
  return area;
}

Rect Grown(const Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

Rect ClearPlace(const Rect& picture, int stageWidth, int stageHeight, const std::vector<Rect>& objects) {
  const int maxX = std::max(0, stageWidth - picture.w), maxY = std::max(0, stageHeight - picture.h);
  std::vector<Rect> bare, withGap;
  for (const Rect& o : objects) {
    if (o.Empty()) continue;
    bare.push_back(o);
    withGap.push_back(Grown(o, kSwitchPictureGap));
  }
  // How far a place is from the best: first what it covers of the objects, then what it
  // covers of the gaps round them, then how far the picture moved.
  auto cost = [&](const Rect& r) {
    const long long dx = r.x - picture.x, dy = r.y - picture.y;
    return std::make_tuple(CoveredOfAll(r, bare), CoveredOfAll(r, withGap), dx * dx + dy * dy);
  };
  // What a place covers changes only where an edge of the picture passes an edge of an
  // object, so the best place has each of its edges where it was, against the stage's edge
  // or against an object's edge: those few lefts and tops are the only ones to try.
  std::vector<int> lefts{picture.x, 0, maxX}, tops{picture.y, 0, maxY};
  for (const std::vector<Rect>* set : {&bare, &withGap}) {
    for (const Rect& o : *set) {
      for (int x : {o.x - picture.w, o.x, o.x + o.w - picture.w, o.x + o.w}) lefts.push_back(x);
      for (int y : {o.y - picture.h, o.y, o.y + o.h - picture.h, o.y + o.h}) tops.push_back(y);
    }
  }
  for (int& x : lefts) x = std::clamp(x, 0, maxX);
  for (int& y : tops) y = std::clamp(y, 0, maxY);
  Rect best{std::clamp(picture.x, 0, maxX), std::clamp(picture.y, 0, maxY), picture.w, picture.h};
  auto bestCost = cost(best);
  for (int y : tops) {
    for (int x : lefts) {
      const Rect r{x, y, picture.w, picture.h};
      const auto c = cost(r);
      if (c < bestCost) best = r, bestCost = c;
    }
  }
  return best;
}

}  // namespace pv
