// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the keyboard pictures (the space bar for Step, the Enter key for Select: the switch
// pictures of an ActivityRunner's student) stand on a 1024 x 768 stage, at the sizes the
// build rendered them, placed as a scene's description places them. A picture placed partly
// off the stage is drawn moved in as little as needed; one placed over an object the
// student acts on is moved off it the shortest way, to 4 pixels from it.

#include <algorithm>
#include <cmath>
#include <string>

#include "formats/surface.h"
#include "support/built_pictures.h"

namespace pv::test {

enum class Key { Step, Select };

namespace key_pictures_detail {
inline constexpr int kStageW = 1024, kStageH = 768;
}

inline Size KeySize(Key key) {
  return PictureSize(key == Key::Step ? "aobj_switch_space_bar" : "aobj_switch_enter_key");
}

// Halves to even, as the stage's grid and the centring of pictures round.
inline int RoundHalf(double v) { return static_cast<int>(std::nearbyint(v)); }

// The key's picture with its top-left corner at (left, top).
inline Rect KeyAt(Key key, int left, int top) {
  using namespace key_pictures_detail;
  const Size s = KeySize(key);
  return {std::clamp(left, 0, kStageW - s.w), std::clamp(top, 0, kStageH - s.h), s.w, s.h};
}
// Centred on (x, y).
inline Rect KeyCentredOn(Key key, int x, int y) {
  const Size s = KeySize(key);
  return KeyAt(key, x - RoundHalf(s.w / 2.0), y - RoundHalf(s.h / 2.0));
}
// Centred across on x, its top at `top`.
inline Rect KeyCentredAcross(Key key, int x, int top) {
  return KeyAt(key, x - RoundHalf(KeySize(key).w / 2.0), top);
}
// Centred across on x, standing on `bottom`.
inline Rect KeyStandingOn(Key key, int x, int bottom) {
  return KeyCentredAcross(key, x, bottom - KeySize(key).h);
}
// `margin` pixels from the stage's side edge (the left one for Step, the right one for Select),
// centred on y.
inline Rect KeyFromSideEdge(Key key, int margin, int y) {
  const Size s = KeySize(key);
  return KeyAt(key, key == Key::Step ? margin : key_pictures_detail::kStageW - margin - s.w, y - RoundHalf(s.h / 2.0));
}

// The stage a switch picture leaves between itself and an object it is moved off.
inline constexpr int kClearOfObjects = 4;
// The key's picture moved straight up off an object whose top is at `objectTop`.
inline Rect MovedAbove(const Rect& key, int objectTop) { return {key.x, objectTop - kClearOfObjects - key.h, key.w, key.h}; }
// Moved straight left off an object whose left edge is at `objectLeft`.
inline Rect MovedLeftOf(const Rect& key, int objectLeft) {
  return {objectLeft - kClearOfObjects - key.w, key.y, key.w, key.h};
}
// Moved straight right off an object whose right edge is at `objectRight`.
inline Rect MovedRightOf(const Rect& key, int objectRight) { return {objectRight + kClearOfObjects, key.y, key.w, key.h}; }

}  // namespace pv::test
