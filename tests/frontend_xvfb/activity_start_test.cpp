// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The way into a run on a real X server: from "Start Activities" the activity window is on
// the screen at once, the first activity's set-up is seen step by step, and the pointer is
// hidden over the stage but not over the buttons or the teacher's windows.

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <fstream>
#include <functional>
#include <optional>

#include "frontend/form_seg_list.h"
#include "frontend/form_splash.h"
#include "frontend/front_end.h"
#include "frontend/main_form.h"
#include "frontend/stage_widget.h"
#include "real_desktop.h"
#include "runtime/driver.h"
#include "students/student_settings.h"

namespace pv::test {
namespace {

// The desktop's event pump, with a say for the test the first time the running activity
// lets events run (its set-up is over then).
class FirstWaitPump : public EventPump {
 public:
  explicit FirstWaitPump(EventPump& desktop) : desktop_(desktop) {}
  void DoEvents() override {
    desktop_.DoEvents();
    if (!armed || seen) return;
    seen = true;
    if (atFirstWait) atFirstWait();
  }
  bool armed = false;
  bool seen = false;
  std::function<void()> atFirstWait;

 private:
  EventPump& desktop_;
};

class RunFromTheSelection : public RealDesktop {
 protected:
  void SetUp() override {
    RealDesktop::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    StudentSettings teacher;
    teacher.AnimSpeed = static_cast<std::int32_t>(CalibratedCount());
    std::ofstream(h.folder / "teacher.lgn", std::ios::binary) << FormatStudentSettings(teacher);
    pump.emplace(*h.cx.platform.events);
    h.cx.platform.events = &*pump;
    frontEnd = std::make_unique<FrontEnd>(h.cx, platform->presenter());
    frontEnd->ShowMainMenu();
    Click(frontEnd->Splash()->findChild<QPushButton*>("ImgButSplashStart"));
    Click(frontEnd->Splash()->findChild<QPushButton*>("CmdLogonContinue"));
    ASSERT_NE(frontEnd->Selection(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frontEnd->Selection()));
  }
  void TearDown() override { frontEnd.reset(); }

  static void Click(QAbstractButton* button) {
    ASSERT_TRUE(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }
  QAbstractButton* SelectionControl(const char* name) {
    return frontEnd->Selection()->findChild<QAbstractButton*>(name);
  }
  // Starts Bowling alone; returns the time of the click.
  double StartBowling() {
    Click(SelectionControl("CheckSegment_9"));
    pump->armed = true;
    const double clicked = MonotonicNow();
    Click(SelectionControl("CmdSegmentStart"));
    return clicked;
  }
  void WaitForTheSelection() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frontEnd->Activities() && frontEnd->Selection()->isVisible(); }, 20000));
  }
  // Moves the pointer and lets the window system tell the program.
  static void PointAt(QWidget* widget) {
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
    QTest::qWait(100);
  }

  std::optional<FirstWaitPump> pump;
  std::unique_ptr<FrontEnd> frontEnd;
};

TEST_F(RunFromTheSelection, BowlingFirstIsOnTheScreenAtOnceAndItsSetUpIsSeenStepByStep) {
  std::optional<PaintLog> stagePaints, nextPaints;
  std::optional<QImage> screenAtFirstWait, stageAtFirstWait;
  pump->atFirstWait = [&] {
    screenAtFirstWait = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const Surface& stage = h.cx.win.PBACK;
    stageAtFirstWait = QImage(reinterpret_cast<const uchar*>(stage.Pixels().data()), stage.Width(), stage.Height(),
                              QImage::Format_RGB32)
                           .copy();
    CmdQuit_Click(h.cx);
  };
  const double clicked = StartBowling();
  ASSERT_NE(frontEnd->Activities(), nullptr);
  stagePaints.emplace(frontEnd->Activities()->Stage());
  nextPaints.emplace(frontEnd->Activities()->findChild<QWidget*>("CmdNext"));
  const double firstWait = [&] {
    EXPECT_TRUE(QTest::qWaitFor([&] { return pump->seen; }, 20000));
    return MonotonicNow();
  }();
  WaitForTheSelection();

  ASSERT_FALSE(stagePaints->paints.empty());
  ASSERT_FALSE(nextPaints->paints.empty());
  EXPECT_LT(stagePaints->paints.front().time - clicked, 0.2) << "the stage shows within 0.2 s";
  EXPECT_LT(nextPaints->paints.front().time - clicked, 0.2) << "so does the Next button";
  // The set-up slides the pins down at the right and rolls a ball out at the left: each move
  // is seen on its way (the presenter shows at most one picture a refresh, so how many
  // depends on the computer's speed), not only where it ends.
  const int half = stageAtFirstWait->width() / 2;
  int right = 0, left = 0;
  for (const PaintLog::Paint& p : stagePaints->paints) {
    if (p.time > firstWait) break;
    if (p.rect.width() >= half) continue;  // the whole stage at once
    right += p.rect.left() >= half;
    left += p.rect.right() < half;
  }
  EXPECT_GE(right, 3) << "pins sliding in";
  EXPECT_GE(left, 3) << "ball leaving the return";
  // And when it waits, the screen shows the stage as drawn, below the buttons.
  ASSERT_TRUE(screenAtFirstWait && stageAtFirstWait);
  const QRect belowButtons(0, 60, stageAtFirstWait->width(), stageAtFirstWait->height() - 60);
  EXPECT_EQ(screenAtFirstWait->copy(belowButtons), stageAtFirstWait->copy(belowButtons));
}

TEST_F(RunFromTheSelection, PointerIsHiddenOverTheStageOnly) {
  bool overStage = false, overNext = false, overQuit = true;
  pump->atFirstWait = [&] {
    MainForm* window = frontEnd->Activities();
    PointAt(window->Stage());
    overStage = PointerIsBlank();
    PointAt(window->findChild<QWidget*>("CmdNext"));
    overNext = PointerIsBlank();
    PointAt(window->findChild<QWidget*>("CmdQuit"));
    overQuit = PointerIsBlank();
    CmdQuit_Click(h.cx);
  };
  StartBowling();
  WaitForTheSelection();
  EXPECT_TRUE(overStage) << "over the stage while the activity runs";
  EXPECT_FALSE(overNext) << "over Next";
  EXPECT_FALSE(overQuit) << "over Activities";
  PointAt(frontEnd->Selection());
  EXPECT_FALSE(PointerIsBlank()) << "over the selection window after the run";
}

}  // namespace
}  // namespace pv::test
