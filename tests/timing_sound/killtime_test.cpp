// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing_sound/killtime.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace pv {
namespace {

TEST(Delay, MakesFloorOfCountPlusOnePasses) {
  const struct {
    double count;
    int passes;
  } cases[] = {{0, 1}, {0.5, 1}, {0.999, 1}, {1, 2}, {3, 4}, {3.7, 4}, {250, 251}};
  for (const auto& c : cases) {
    int passes = 0;
    DelayPasses(c.count, [&] { ++passes; });
    EXPECT_EQ(passes, c.passes) << "count " << c.count;
  }
}

TEST(WaitSeconds, ReturnsOnceMoreThanTheTimeHasPassed) {
  for (double seconds : {0.0, 0.01, 0.5, 2.0}) {
    test::Harness h;
    h.clock.SetStep(0);  // only sleeping moves the clock on
    const double start = h.clock.Now();
    WaitSeconds(h.cx, seconds);
    const double waited = h.clock.Now() - start;
    EXPECT_GT(waited, seconds);
    EXPECT_LT(waited, seconds + 0.003) << "overslept a wait of " << seconds;
  }
}

TEST(WaitSeconds, EndsOnTimeAcrossMidnight) {
  test::Harness h;
  h.clock = test::FakeClock(86399.9, 0.0005);  // a tenth of a second before midnight
  const double start = h.clock.Now();
  WaitSeconds(h.cx, 1.0);
  EXPECT_LT(h.clock.Now() - start, 1.01);
}

TEST(WaitSeconds, ShowsTheStageFirstAndLetsNoEventsRun) {
  test::Harness h;
  h.events.Press(32);
  WaitSeconds(h.cx, 0.5);
  EXPECT_EQ(h.presenter.flushes, 1);
  EXPECT_EQ(h.events.Calls(), 0);
  EXPECT_FALSE(h.events.Empty());
}

}  // namespace
}  // namespace pv
