// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A harness with the pictures and sounds of the Lesson 3 and 4 activities, and a runner.

#include <initializer_list>
#include <string>

#include "../common/activity_checks.h"
#include "../common/activity_media.h"
#include "../common/key_pictures.h"
#include "support/activity_runner.h"
#include "support/harness.h"

namespace pv::test {

// One activity on a 1024 x 768 stage, with its media, a student who is recorded, and the
// number of repetitions and the Lesson 4 stage given.
struct ActivityCase {
  ActivityCase(int iterations, int stage = 1, std::initializer_list<double> randomValues = {}) {
    ProvideLesson3And4Media(h);
    h.cx.run.RunIterations = static_cast<std::int16_t>(iterations);
    h.cx.selection.Lesson4Stage = static_cast<std::int16_t>(stage);
    h.random.values.assign(randomValues.begin(), randomValues.end());
  }
  Harness h;
  ActivityRunner run{h};
};

// The switch pictures of the scenes that place them by their objects, on a 1024 x 768 stage.
// Billiards: the ball at (ColQuarter, the bottom edge), the left picture 15 right of it, level
// with its top; the cue at the right edge centred on RowHalf, the right picture at its left,
// 20 above it.
inline Rect BilliardsLeftKey() {
  const Size ball = PictureSize("aobj_pool_ball");
  return KeyAt(Key::Step, 256 + ball.w + 15, 768 - ball.h);
}
inline Rect BilliardsRightKey() {
  const Size cue = PictureSize("aobj_pool_cue");
  return KeyAt(Key::Select, 1024 - cue.w, 384 - RoundHalf(cue.h / 2.0) - 20 - KeySize(Key::Select).h);
}
// Bowling: the ball return at the left edge, its top a ball's height above RowTwoThirds; the
// ball stops 20 right of it on its bottom line. The left picture at the ball's left, 30 below
// it; the right one 10 from the right edge, 30 above the ball return, which puts it over the
// setter's bottom (the setter at the right edge, standing on the rack that stands on
// RowTwoThirds): moved up off it, the shortest way, since the rack is below it.
inline Rect BowlingLeftKey() {
  const Size ballReturn = PictureSize("aobj_bowling_ball_return"), ball = PictureSize("aobj_bowling_ball");
  return KeyAt(Key::Step, ballReturn.w + 20, 512 - ball.h + ballReturn.h + 30);
}
inline Rect BowlingRightKey() {
  const Size ball = PictureSize("aobj_bowling_ball");
  const int setterTop = 512 - PictureSize("aobj_bowling_pins_1").h - PictureSize("aobj_bowling_setter").h;
  return MovedAbove(KeyAt(Key::Select, 1024 - 10 - KeySize(Key::Select).w, 512 - ball.h - 30 - KeySize(Key::Select).h),
                    setterTop);
}
// Alligator and Hit the Rocket: the keys centred on the quarter lines, their tops at
// RowQuarter, moved up off the row where the hammer or the rocket moves from place to place
// (across the whole stage, so up is the only short way). The hammer rests 40 above the raised
// alligator, which stands on the bottom edge; the rocket's top is at RowThird.
inline Rect Lesson4Key(Key key, int rowTop) { return MovedAbove(KeyCentredAcross(key, key == Key::Step ? 256 : 768, 192), rowTop); }
inline Rect AlligatorKey(Key key) {
  return Lesson4Key(key, 768 - PictureSize("aobj_gator_blue_open").h - 40 - PictureSize("aobj_bigpeg_hammer").h);
}
inline Rect RocketKey(Key key) { return Lesson4Key(key, 256); }
// Pinball: the flipper at place 4 of 5 (centred on 683), its top at RowThreeQuarters. The left
// picture centred on half the flipper's left, 30 below its top; the right one 30 right of it,
// level with its top.
inline int PinballFlipperLeft() { return 683 - RoundHalf(PictureSize("aobj_flipper_1").w / 2.0); }
inline Rect PinballLeftKey() { return KeyCentredAcross(Key::Step, RoundHalf(PinballFlipperLeft() / 2.0), 576 + 30); }
inline Rect PinballRightKey() {
  return KeyAt(Key::Select, PinballFlipperLeft() + PictureSize("aobj_flipper_1").w + 30, 576);
}

}  // namespace pv::test
