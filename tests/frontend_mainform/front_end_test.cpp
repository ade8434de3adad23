// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The way through the teacher's windows: the main menu, the logon, the activity selection,
// a run in the activity window, and back to the selection.

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "frontend/form_seg_list.h"
#include "frontend/form_splash.h"
#include "frontend/front_end.h"
#include "frontend/main_form.h"
#include "students/student_settings.h"
#include "platform/desktop/stage_presenter.h"
#include "runtime/driver.h"
#include "support/harness.h"

namespace pv {
namespace {

// Lets real window events run, as the desktop does, and gives the test a say after each.
struct WindowPump : EventPump {
  std::function<void()> afterEach;
  void DoEvents() override {
    QCoreApplication::processEvents();
    if (afterEach) afterEach();
  }
};

class FrontEndJourney : public testing::Test {
 protected:
  FrontEndJourney() {
    h.cx.platform.presenter = &presenter;
    h.cx.platform.events = &pump;
    StudentSettings settings;
    settings.AnimSpeed = 0;
    for (const char* student : {"teacher", "Ann"})
      std::ofstream(h.folder / (std::string(student) + ".lgn"), std::ios::binary) << FormatStudentSettings(settings);
    h.Touch("com_stop.wav");
    h.Touch("aobj_gong.wav");
    h.pictures.anyOther = Surface(40, 40, 0x808080);
  }
  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static void Click(QAbstractButton* button) {
    ASSERT_TRUE(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }

  test::Harness h;
  StagePresenter presenter{h.clock};
  WindowPump pump;
};

TEST_F(FrontEndJourney, ARunFromTheSelectionComesBackToItLetsGoOfTheStageAndTellsOfALostRecordOnce) {
  FrontEnd frontEnd(h.cx, presenter);
  frontEnd.ShowMainMenu();
  FormSplash* menu = frontEnd.Splash();
  Click(Find<QPushButton>(menu, "ImgButSplashStart"));
  auto* logon = Find<QListWidget>(menu, "ListLogon");
  const auto ann = logon->findItems("Ann", Qt::MatchExactly);
  ASSERT_EQ(ann.size(), 1);
  QTest::mouseClick(logon->viewport(), Qt::LeftButton, {}, logon->visualItemRect(ann[0]).center());
  Click(Find<QPushButton>(menu, "CmdLogonContinue"));
  FormSegList* selection = frontEnd.Selection();
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->isVisible());
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(h.cx.CurrentStudent, "Ann");

  // Inside the run: as soon as an activity lets events run, a record is lost and the
  // teacher presses "Activities".
  bool quitPressed = false;
  pump.afterEach = [&] {
    if (frontEnd.Activities() && !quitPressed) {
      quitPressed = true;
      h.cx.run.StatisticsFailure = {"Ann", "the folder is read-only", {"Soccer"}, {}, {}, {}, {}};
      CmdQuit_Click(h.cx);
    }
  };
  Click(Find<QCheckBox>(selection, "CheckSegment_21"));
  Click(Find<QPushButton>(selection, "CmdSegmentStart"));
  EXPECT_FALSE(selection->isVisible()) << "the selection gives way to the activity window";
  ASSERT_TRUE(QTest::qWaitFor([&] { return quitPressed && !frontEnd.Activities() && selection->isVisible(); }, 5000));

  EXPECT_EQ(std::count_if(h.dialogs.messages.begin(), h.dialogs.messages.end(),
                          [](const std::string& m) { return m.find("\"Soccer\"") != std::string::npos; }),
            1);
  EXPECT_TRUE(h.cx.run.StatisticsFailure.empty());
  EXPECT_FALSE(Find<QCheckBox>(selection, "CheckSegment_21")->isChecked()) << "the segment that ran is cleared";
  EXPECT_EQ(h.cx.run.QuitRequested, 0);
  EXPECT_EQ(h.cx.win.PBACK.Pixels().capacity(), 0u) << "the stage of the run is freed";
  EXPECT_EQ(h.audio.released, 1);
}

}  // namespace
}  // namespace pv
