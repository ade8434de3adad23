// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stage presenter: what reaches the screen and when. The offscreen platform's window
// grab reads the pixels that were handed to the display, not a fresh rendering.

#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "frontend/stage_widget.h"
#include "platform/desktop/desktop_event_pump.h"
#include "platform/desktop/stage_presenter.h"
#include "support/fakes.h"

namespace pv {
namespace {

constexpr Pixel kRed = Rgb(255, 0, 0);
constexpr Pixel kBlack = 0;

// What the display shows at a point of the widget, in device-independent pixels.
Pixel Shown(QWidget& widget, int x, int y) {
  const QImage shown = widget.screen()->grabWindow(widget.winId()).toImage();
  return shown.pixel(x, y) & 0xFFFFFF;
}

class StagePresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    stage.SetSurface(&surface);
    stage.resize(400, 300);
    stage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
    presenter.SetTarget(&stage);
  }

  // Draws a red block and presents it.
  void PresentRedBlock() { presenter.Present(surface.FillRect(100, 100, 160, 150, kRed)); }

  test::FakeClock clock{36000.0, 0.0};  // time moves only when a test says so
  Surface surface{400, 300, kBlack};
  StageWidget stage;
  StagePresenter presenter{clock};
};

TEST_F(StagePresenterTest, ChangeWithinAFrameIsHeldUntilFlush) {
  presenter.Present({0, 0, 1, 1});  // the first change flushes: a frame has passed
  PresentRedBlock();
  EXPECT_EQ(Shown(stage, 120, 120), kBlack);
  presenter.Flush();
  EXPECT_EQ(Shown(stage, 120, 120), kRed);
  EXPECT_EQ(Shown(stage, 159, 149), kRed);
  EXPECT_EQ(Shown(stage, 160, 150), kBlack);
}

TEST_F(StagePresenterTest, FirstChangeAfterAFrameIsShownAtOnce) {
  presenter.Flush();
  presenter.Present({0, 0, 1, 1});
  clock.Advance(presenter.RefreshSeconds());
  PresentRedBlock();
  EXPECT_EQ(Shown(stage, 120, 120), kRed);
}

TEST_F(StagePresenterTest, LettingEventsRunFlushesFirst) {
  presenter.Present({0, 0, 1, 1});
  PresentRedBlock();
  ControllerInput controllers([](const SwitchInput&, bool) {});
  ControllerWake wake(controllers);
  DesktopEventPump pump(presenter, wake);
  pump.DoEvents();
  EXPECT_EQ(Shown(stage, 120, 120), kRed);
}

TEST_F(StagePresenterTest, StageOutsideTheSurfaceIsBlack) {
  surface = Surface(100, 100, kRed);
  presenter.Present({0, 0, 400, 300});
  presenter.Flush();
  EXPECT_EQ(Shown(stage, 50, 50), kRed);
  EXPECT_EQ(Shown(stage, 150, 50), kBlack);
  EXPECT_EQ(Shown(stage, 50, 150), kBlack);
}

TEST_F(StagePresenterTest, WithoutAStageChangesAreDropped) {
  presenter.SetTarget(nullptr);
  PresentRedBlock();
  presenter.Flush();
  presenter.SetTarget(&stage);
  presenter.Flush();
  EXPECT_EQ(Shown(stage, 120, 120), kBlack);
}

TEST(StageScale, HighDensityDisplayShowsTheStageAtItsSize) {
  StageWidget stage;
  Surface surface(200, 100, kBlack);
  surface.FillRect(50, 0, 100, 100, kRed);
  stage.SetSurface(&surface);
  stage.resize(200, 100);
  // A display scale of 2: twice the pixels each way, the red band on columns 100..199.
  QImage shown(400, 200, QImage::Format_RGB32);
  shown.setDevicePixelRatio(2);
  shown.fill(Qt::white);
  stage.render(&shown);
  EXPECT_EQ(shown.pixel(99, 10) & 0xFFFFFF, kBlack);
  EXPECT_EQ(shown.pixel(100, 10) & 0xFFFFFF, kRed);
  EXPECT_EQ(shown.pixel(199, 199) & 0xFFFFFF, kRed);
  EXPECT_EQ(shown.pixel(200, 10) & 0xFFFFFF, kBlack);
  EXPECT_EQ(shown.pixel(399, 199) & 0xFFFFFF, kBlack);
}

}  // namespace
}  // namespace pv
