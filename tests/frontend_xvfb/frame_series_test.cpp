// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The activities' frame series on the real stage: every frame is handed to the display and
// stays there at least one display refresh before the next. Each case prints how long its
// series takes at the calibrated speed of this computer.

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "activities/activity_frame.h"
#include "frontend/main_form.h"
#include "real_desktop.h"
#include "runtime/driver.h"
#include "sprites/drawing.h"
#include "sprites/paths.h"
#include "sprites/picture_pool.h"
#include "sprites/stage.h"

namespace pv::test {
namespace {

struct SeriesCase {
  const char* name;
  const char* what;
  const char* pictures;  // frames are pictures_1 .. pictures_N
  int frames;            // N
  int forwardTimes;      // played forward (frame 2 to N) this often,
  bool thenBackward;     // then backward (frame N to 1)
  double delayFactor;    // times the animation speed, as the activity passes it
  int shown;             // frames the student sees
  int rewardPace = 1;    // the student's: display refreshes each frame stays
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.what; }

class FrameSeriesOnTheStage : public RealDesktop, public testing::WithParamInterface<SeriesCase> {};

TEST_P(FrameSeriesOnTheStage, EveryFrameIsShownForAtLeastOneRefresh) {
  const SeriesCase& c = GetParam();
  h.cx.settings.AnimSpeed = static_cast<std::int32_t>(CalibratedCount());
  h.cx.profile.RewardPace = c.rewardPace;
  StagePresenter& presenter = platform->presenter();
  Rect where;
  std::vector<double> frameTimes;
  double took = 0;
  QImage onScreen, onStage;
  bool ran = false;
  MainForm form(h.cx, presenter, {}, [&](Context& cx) {
    PrepareActivityScreen(cx);
    Sprite s;
    ASSERT_TRUE(LoadSpriteNoMask(cx, s, std::string(c.pictures) + "_1"));
    DrawSpriteOpaqueAt(cx, s, 200, 150);
    FinishAnimation(cx);
    QCoreApplication::processEvents();
    where = {s.Left, s.Top, s.Width, s.Height};
    PaintLog log(presenter.Target());

    const double start = MonotonicNow();
    for (int i = 0; i < c.forwardTimes; ++i) PlayFramesForward(cx, s, c.pictures, DelayCount(cx, c.delayFactor), c.frames);
    if (c.thenBackward) PlayFramesBackward(cx, s, c.pictures, DelayCount(cx, c.delayFactor), c.frames);
    took = MonotonicNow() - start;

    for (const PaintLog::Paint& p : log.paints) {
      if (p.rect.intersects(QRect(where.x, where.y, where.w, where.h))) frameTimes.push_back(p.time);
    }
    onScreen = presenter.Target()->screen()->grabWindow(0, where.x, where.y, where.w, where.h).toImage();
    onStage = QImage(reinterpret_cast<const uchar*>(cx.win.PBACK.Row(where.y) + where.x), where.w, where.h,
                     cx.win.PBACK.Width() * static_cast<int>(sizeof(Pixel)), QImage::Format_RGB32)
                  .copy();
    ran = true;
  });
  form.ShowActivities();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran && !form.isVisible(); }, 30000));

  const double refresh = presenter.RefreshSeconds();
  EXPECT_EQ(static_cast<int>(frameTimes.size()), c.shown) << "every frame is painted once";
  for (std::size_t i = 1; i < frameTimes.size(); ++i) {
    EXPECT_GE(frameTimes[i] - frameTimes[i - 1], refresh * c.rewardPace) << "frame " << i + 1 << " came too soon";
  }
  EXPECT_GE(took, c.shown * refresh * c.rewardPace) << "the whole series takes its frames' time";
  if (c.rewardPace == 5 && refresh >= 1.0 / 60.0) {
    EXPECT_GE(took, 4.0) << "the pinwheel turns for over 4 s";
  }
  EXPECT_EQ(onScreen.convertToFormat(QImage::Format_RGB32), onStage) << "the last frame is on the screen";
  std::printf("%s: %d frames in %.3f s, %.1f ms a frame (display refresh %.1f ms, speed %d)\n", c.what, c.shown,
              took, took / c.shown * 1000, refresh * 1000, h.cx.settings.AnimSpeed);
}

INSTANTIATE_TEST_SUITE_P(
    Activities, FrameSeriesOnTheStage,
    testing::Values(
        SeriesCase{"Pinwheel", "Pinwheel turning three times (segment 4)", "aobj_pinwheel", 18, 3, false, 1, 51},
        SeriesCase{"Flipper", "Flipper out and back (segment 12)", "aobj_flipper", 21, 1, true, 1, 41},
        SeriesCase{"Kick", "Kick out and back (segment 6)", "aobj_boy_left_side_kick", 3, 1, true, 1, 5},
        SeriesCase{"Pins", "Pins falling (segment 9)", "aobj_bowling_pins", 7, 1, false, 18, 6},
        // A student who needs time to look: five refreshes a frame, 51 frames in over 4 s at 60 Hz.
        SeriesCase{"PinwheelAtPaceFive", "Pinwheel turning three times at reward pace 5", "aobj_pinwheel", 18, 3, false, 1, 51,
                   5}),
    [](const testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pv::test
