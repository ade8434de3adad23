// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The activity window: what it shows, where key presses and clicks go, and that each
// showing runs the driver exactly once.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "frontend/main_form.h"
#include "frontend/stage_widget.h"
#include "platform/desktop/desktop_dialogs.h"
#include "platform/desktop/qt_switch_input.h"
#include "platform/desktop/stage_presenter.h"
#include "runtime/driver.h"
#include "runtime/keys.h"
#include "support/harness.h"

namespace pv {
namespace {

constexpr Pixel kBlack = 0;
constexpr Pixel kGreen = Rgb(0, 200, 0);

class MainFormTest : public testing::Test {
 protected:
  MainFormTest() { h.cx.platform.presenter = &presenter; }

  // Shows the window; `during` runs as its activation (in place of the driver). Returns
  // once the window has closed again.
  void RunShowing(std::function<void(MainForm&)> during) {
    activation = std::move(during);
    form.ShowActivities();
    ASSERT_TRUE(QTest::qWaitFor([this] { return runsEnded > endedBefore; }, 5000));
    endedBefore = runsEnded;
  }

  Pixel Shown(int x, int y) {
    const QImage shown = form.screen()->grabWindow(form.winId()).toImage();
    return shown.pixel(x, y) & 0xFFFFFF;
  }

  template <typename W>
  W* Child(const char* name) {
    return form.findChild<W*>(name);
  }

  test::Harness h;
  StagePresenter presenter{h.clock};
  std::function<void(MainForm&)> activation;
  int activations = 0;
  int runsEnded = 0;
  int endedBefore = 0;
  MainForm form{h.cx, presenter, [this] { ++runsEnded; },
                [this](Context&) {
                  ++activations;
                  if (activation) activation(form);
                }};
};

TEST_F(MainFormTest, ShowsTheStageFullScreenWithButtonsInTheTopCorners) {
  RunShowing([this](MainForm&) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    PrepareActivityScreen(h.cx);
    EXPECT_EQ(h.cx.win.PBACK.Width(), 1024);
    EXPECT_EQ(h.cx.win.PBACK.Height(), 768);
    EXPECT_EQ(form.windowTitle(), "Parvendal");

    const auto* next = Child<QPushButton>("CmdNext");
    const auto* quit = Child<QPushButton>("CmdQuit");
    const int w = h.cx.win.CmdNext.Width, bh = h.cx.win.CmdNext.Height;
    EXPECT_EQ(next->geometry(), QRect(0, 0, w, bh));
    EXPECT_EQ(quit->geometry(), QRect(1024 - w, 0, w, bh));
    EXPECT_EQ(next->text(), "Next");
    EXPECT_EQ(quit->text(), "Activities");
    EXPECT_TRUE(next->isVisible() && quit->isVisible());
    for (const char* name : {"LabLitRemainLeft", "LabRemainLeft", "LabLitRemainRight", "LabRemainRight"}) {
      EXPECT_FALSE(Child<QLabel>(name)->isVisible()) << name;
    }
    EXPECT_TRUE(form.Stage()->hasFocus());
  });
}

TEST_F(MainFormTest, PresentedChangesOfPbackReachTheScreen) {
  RunShowing([this](MainForm&) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    PrepareActivityScreen(h.cx);
    presenter.Flush();
    EXPECT_EQ(Shown(500, 400), kBlack);
    presenter.Present(h.cx.win.PBACK.FillRect(480, 380, 520, 420, kGreen));
    presenter.Flush();
    EXPECT_EQ(Shown(500, 400), kGreen);
    EXPECT_EQ(Shown(479, 400), kBlack);
  });
}

TEST_F(MainFormTest, LabelsFollowTheModelAtOnce) {
  RunShowing([this](MainForm&) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    PrepareActivityScreen(h.cx);
    Control& count = h.cx.win.LabRemainRight;
    count.Caption = "3";
    count.Visible = true;
    h.cx.win.LabLitRemainRight.Visible = true;
    EXPECT_EQ(Shown(count.Left + 5, count.Top + 5), kBlack);
    form.ControlsChanged();
    const auto* label = Child<QLabel>("LabRemainRight");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), "3");
    EXPECT_EQ(label->geometry(), QRect(count.Left, count.Top, count.Width, count.Height));
    EXPECT_EQ(count.Top, 30 + 1 + 20 + 1);
    // Painted without letting events run.
    EXPECT_NE(Shown(count.Left + 5, count.Top + 5), kBlack);
  });
}

TEST_F(MainFormTest, KeysReachTheKeyHandlersWhicheverControlHasThem) {
  RunShowing([this](MainForm&) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    PrepareActivityScreen(h.cx);
    ActivityWindow& w = h.cx.win;
    for (const char* target : {"PBACK", "CmdNext", "CmdQuit", "LabRemainLeft", "MainForm"}) {
      QWidget* widget = target == std::string("MainForm") ? &form : Child<QWidget>(target);
      ASSERT_NE(widget, nullptr) << target;
      w.LeftPressed = w.RightPressed = 0;
      QTest::keyPress(widget, Qt::Key_Space);
      EXPECT_EQ(w.LeftPressed, 1) << target;
      EXPECT_EQ(w.KeyReleased, 0) << target;
      QTest::keyRelease(widget, Qt::Key_Space);
      EXPECT_EQ(w.KeyReleased, 1) << target;
      QTest::keyClick(widget, Qt::Key_Return);
      EXPECT_EQ(w.RightPressed, 1) << target;
      QTest::keyClick(widget, Qt::Key_Enter);
      // Space and Enter never click a button.
      EXPECT_EQ(h.cx.run.NextRequested, 0) << target;
      EXPECT_EQ(h.cx.run.QuitRequested, 0) << target;
    }
    // Through the window, as the display delivers them, with the stage focused.
    w.LeftPressed = 0;
    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(w.LeftPressed, 1);
    EXPECT_EQ(w.KeyReleased, 1);
  });
}

TEST_F(MainFormTest, HeldKeyIsOnePressDespiteAutoRepeat) {
  RunShowing([this](MainForm&) {
    ActivityWindow& w = h.cx.win;
    QWidget* stage = form.Stage();
    auto send = [stage](QEvent::Type type, bool autoRepeat) {
      QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, " ", autoRepeat);
      QApplication::sendEvent(stage, &event);
    };
    send(QEvent::KeyPress, false);
    EXPECT_EQ(w.LeftPressed, 1);
    w.LeftPressed = 0;  // taken by the activity
    for (int i = 0; i < 3; ++i) {
      send(QEvent::KeyRelease, true);
      EXPECT_EQ(w.KeyReleased, 0);
      send(QEvent::KeyPress, true);
      EXPECT_EQ(w.LeftPressed, 0);
    }
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(w.KeyReleased, 1);
  });
}

// A message box over the stage during a run (e.g. a picture that cannot be opened) is for the
// teacher: the student's switches neither close it nor count, their releases still reach the
// key handler, and once the teacher has closed it the next press counts.
enum class TeacherCloses { ByMouse, ByEscape, ByTabThenEnter };

class MessageOverTheStage : public MainFormTest, public testing::WithParamInterface<TeacherCloses> {};

TEST_P(MessageOverTheStage, SwitchesDoNotCloseItAndCountAgainAfterwards) {
  DesktopDialogs dialogs(presenter);
  h.cx.platform.dialogs = &dialogs;
  h.Touch("com_stop.wav");
  RunShowing([this, &dialogs](MainForm&) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    PrepareActivityScreen(h.cx);
    ActivityWindow& w = h.cx.win;
    QWindow* stage = form.windowHandle();
    QTest::keyPress(stage, Qt::Key_Space);  // the press that the activity is acting on
    ASSERT_EQ(w.LeftPressed, 1);
    w.LeftPressed = 0;

    bool openAfterSwitches = false;
    bool releaseSeen = false;
    bool closedByTeacher = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      QWindow* shown = box->windowHandle();
      QTest::keyRelease(shown, Qt::Key_Space);  // the student lets go while the message is up
      releaseSeen = w.KeyReleased == 1;
      for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) QTest::keyClick(shown, key);
      openAfterSwitches = box->isVisible();
      switch (GetParam()) {
        case TeacherCloses::ByMouse: {
          QAbstractButton* ok = box->button(QMessageBox::Ok);
          QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
          break;
        }
        case TeacherCloses::ByEscape: QTest::keyClick(shown, Qt::Key_Escape); break;
        case TeacherCloses::ByTabThenEnter:
          QTest::keyClick(shown, Qt::Key_Tab);
          QTest::keyClick(shown, Qt::Key_Enter);
          break;
      }
      closedByTeacher = !box->isVisible();
      if (box->isVisible()) box->done(QMessageBox::Ok);
    });
    dialogs.ShowMessage("Cannot open picture file aobj_ball.jpg", "");
    EXPECT_TRUE(openAfterSwitches);
    EXPECT_TRUE(releaseSeen);
    EXPECT_TRUE(closedByTeacher);
    EXPECT_EQ(w.LeftPressed, 0);
    EXPECT_EQ(w.RightPressed, 0);
    QTest::keyPress(stage, Qt::Key_Space);
    EXPECT_EQ(w.LeftPressed, 1) << "the first press after the message counts";
    QTest::keyRelease(stage, Qt::Key_Space);
  });
}

std::string WayOutName(const testing::TestParamInfo<TeacherCloses>& info) {
  const char* const names[] = {"ByMouse", "ByEscape", "ByTabThenEnter"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, MessageOverTheStage,
                         testing::Values(TeacherCloses::ByMouse, TeacherCloses::ByEscape, TeacherCloses::ByTabThenEnter),
                         WayOutName);

// The student's switches: any key, a mouse button pressed on the stage, a controller button.
TEST_F(MainFormTest, TheStudentsSwitchesWorkOnTheStageAndNeverOnTheButtons) {
  RunShowing([this](MainForm&) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    PrepareActivityScreen(h.cx);
    ActivityWindow& w = h.cx.win;
    auto taken = [&w] {
      const std::pair<int, int> pressed{w.LeftPressed, w.RightPressed};
      w.LeftPressed = w.RightPressed = 0;
      return pressed;
    };
    using P = std::pair<int, int>;

    // Without a switch file of the student's own, a click on the stage is no press at all.
    QTest::keyPress(form.Stage(), Qt::Key_Space);
    EXPECT_EQ(taken(), (P{1, 0}));
    QTest::mouseClick(form.Stage(), Qt::LeftButton, {}, QPoint(500, 400));
    EXPECT_EQ(w.KeyReleased, 0) << "the click does not re-arm the held space bar";
    QTest::keyRelease(form.Stage(), Qt::Key_Space);
    EXPECT_EQ(taken(), (P{0, 0}));

    h.cx.switches = SwitchSettings{{{InputKind::Key, '1'}}, {{InputKind::MouseButton, kMouseLeft}}, 0, 0};
    QTest::keyClick(form.Stage(), Qt::Key_1);
    EXPECT_EQ(taken(), (P{1, 0}));
    QTest::keyClick(form.Stage(), Qt::Key_Space);
    EXPECT_EQ(taken(), (P{0, 0}));
    QTest::mouseClick(form.Stage(), Qt::LeftButton, {}, QPoint(500, 400));
    EXPECT_EQ(taken(), (P{0, 1}));
    // The second press of a double click comes as a double click, as the display sends it.
    for (QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      const QPointF at(500, 400);
      QMouseEvent click(type, at, form.Stage()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(form.Stage(), &click);
    }
    EXPECT_EQ(taken(), (P{0, 1})) << "the second click of a double click is a press too";
    w.LabLitRemainLeft.Visible = true;
    form.ControlsChanged();
    QTest::mouseClick(Child<QLabel>("LabLitRemainLeft"), Qt::LeftButton);
    EXPECT_EQ(taken(), (P{0, 1})) << "the labels stand on the stage";
    QTest::mouseClick(form.Stage(), Qt::RightButton, {}, QPoint(500, 400));
    EXPECT_EQ(taken(), (P{0, 0}));
    for (const char* button : {"CmdNext", "CmdQuit"}) {
      QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton);
      EXPECT_EQ(taken(), (P{0, 0})) << button;
    }
    EXPECT_EQ(h.cx.run.NextRequested, 1);
    EXPECT_EQ(h.cx.run.QuitRequested, 1);

    // A controller button, as the desktop layer posts it to the focused window.
    h.cx.switches.step = {{InputKind::ControllerButton, kControllerA}};
    QApplication::postEvent(&form, new SwitchInputEvent({InputKind::ControllerButton, kControllerA}, true));
    QApplication::postEvent(&form, new SwitchInputEvent({InputKind::ControllerButton, kControllerA}, false));
    QCoreApplication::processEvents();
    EXPECT_EQ(taken(), (P{1, 0}));
    EXPECT_EQ(w.KeyReleased, 1);
  });
}

TEST_F(MainFormTest, ButtonsCallTheirHandlers) {
  RunShowing([this](MainForm&) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    PrepareActivityScreen(h.cx);
    QTest::mouseClick(Child<QPushButton>("CmdNext"), Qt::LeftButton);
    EXPECT_EQ(h.cx.run.NextRequested, 1);
    EXPECT_EQ(h.cx.run.AbortWait, kTrue);
    EXPECT_EQ(h.cx.run.QuitRequested, 0);
    h.cx.run.AbortWait = kFalse;
    QTest::mouseClick(Child<QPushButton>("CmdQuit"), Qt::LeftButton);
    EXPECT_EQ(h.cx.run.QuitRequested, 1);
    EXPECT_EQ(h.cx.run.AbortWait, kTrue);
  });
}

TEST_F(MainFormTest, EachShowingRunsTheDriverOnce) {
  RunShowing([this](MainForm&) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A message box closing and the window being activated again start nothing new.
    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    QMessageBox::information(&form, "Parvendal", "Could't find file x.wav");
    form.activateWindow();
    form.show();
    QTest::qWait(20);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(h.cx.platform.view, &form);
  });
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(runsEnded, 1);
  EXPECT_FALSE(form.isVisible());
  // The window no longer stands for the stage once its run is over.
  EXPECT_EQ(h.cx.platform.view, &h.cx.noWindow);
  EXPECT_EQ(presenter.Target(), nullptr);

  RunShowing({});
  EXPECT_EQ(activations, 2);
  EXPECT_EQ(runsEnded, 2);
}

TEST_F(MainFormTest, ClosingTheWindowActsAsActivities) {
  bool visibleWhenQuitSeen = false;
  RunShowing([&](MainForm&) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // What the window manager sends for Alt+F4.
    QCoreApplication::postEvent(form.windowHandle(), new QCloseEvent);
    // The activity's loop: let events run until it is asked to stop.
    while (h.cx.run.QuitRequested != 1) QCoreApplication::processEvents();
    visibleWhenQuitSeen = form.isVisible();
  });
  EXPECT_TRUE(visibleWhenQuitSeen) << "the activity must end normally before the window closes";
  EXPECT_EQ(h.cx.run.AbortWait, kTrue);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(runsEnded, 1);
}

}  // namespace
}  // namespace pv
