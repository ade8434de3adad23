// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's windows: main menu, its panels, the activity selection and the options, and
// the switch check page as the teacher sees it while the student tries the switches, and the
// presentation page with the automatic scanning it sets tried on the switch check.

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <stdexcept>

#include "frontend/form_options.h"
#include "frontend/form_seg_list.h"
#include "frontend/form_splash.h"
#include "frontend/model/main_menu.h"
#include "students/data_folder.h"
#include "sample_folder.h"
#include "shots.h"

namespace pv::guide {

namespace {

template <class T>
T* Child(QWidget* window, const char* name) {
  T* widget = window->findChild<T*>(name);
  if (!widget) throw std::runtime_error(std::string("the window has no control ") + name);
  return widget;
}

void Click(QWidget* window, const char* button) {
  QPushButton* b = Child<QPushButton>(window, button);
  if (!b->isVisible() || !b->isEnabled()) throw std::runtime_error(std::string(button) + " cannot be clicked");
  b->click();
}

void SelectName(QWidget* window, const char* list, const std::string& name) {
  QListWidget* l = Child<QListWidget>(window, list);
  const auto found = l->findItems(QString::fromStdString(name), Qt::MatchExactly);
  if (found.isEmpty()) throw std::runtime_error(std::string(list) + " does not list " + name);
  l->setCurrentItem(found.front());
}

// A key of the student's switch pressed in the check's area and held for `heldSeconds`.
void Press(const Session& s, QWidget* area, Qt::Key key, double heldSeconds, bool release = true) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(area, &down);
  s.platform.clock.Sleep(heldSeconds);
  if (!release) return;
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(area, &up);
  s.platform.clock.Sleep(1.0);
}

// Sample activities: Lesson 3 all, and Pinball.
constexpr int kSampleSegments[] = {6, 7, 8, 9, 12};

}  // namespace

void ShootMainMenu(const Session& s) {
  FormSplash splash(s.cx, {});
  Child<QLabel>(&splash, "LabelDataFolder")->setText(QString::fromStdString(DataFolderNote(kShownDataFolder, DataFolderOriginText(DataFolderOrigin::Default, ""))));
  splash.ShowAndActivate();
  s.SaveWindow(&splash, "guide_main_menu.png");

  Click(&splash, "ImgButSplashStart");
  SelectName(&splash, "ListLogon", kSampleStudent);
  s.SaveWindow(&splash, "guide_choose_student.png");
  Click(&splash, "CmdLogonContinue");

  Click(&splash, "ImgSplashData");
  SelectName(&splash, "ListLogon2", kSampleStudent);
  s.SaveWindow(&splash, "guide_student_page.png");
  Click(&splash, "CmdStudentBack");
  if (s.cx.CurrentStudent != kSampleStudent) throw std::runtime_error("the sample student did not log on");
}

void ShootActivitySelection(const Session& s) {
  bool started = false;
  FormSegList selection(s.cx, {{}, [&] { started = true; }});
  selection.ShowAndActivate();
  for (int segment : kSampleSegments) {
    Child<QCheckBox>(&selection, ("CheckSegment_" + std::to_string(segment)).c_str())->setChecked(true);
  }
  s.SaveWindow(&selection, "guide_activity_selection.png");
  Click(&selection, "CmdSegmentStart");
  if (!started) throw std::runtime_error("the activities would not start");
}

void ShootOptions(const Session& s) {
  FormOptions options(s.cx, {});
  options.ShowAndActivate();
  SelectName(&options, "ListLogonOptions", kSampleStudent);
  s.SaveWindow(&options, "guide_options.png");

  Click(&options, "CmdSpeed");
  QImage picture;
  const double giveUpAt = s.platform.clock.MonotonicSeconds() + kGiveUpSeconds;
  // The box moves one pixel per step; the picture is taken a little past the middle. Called
  // from inside the display's loop, so nothing is thrown here.
  s.platform.events.afterEach = [&] {
    if (options.Model().StopSpeedShow == 1) return;
    if (options.Model().PicSpeedLeft >= 230) {
      QCoreApplication::processEvents();
      picture = options.grab().toImage();
    } else if (s.platform.clock.MonotonicSeconds() < giveUpAt) {
      return;
    }
    Child<QPushButton>(&options, "CmdStopTest")->click();
  };
  Click(&options, "CmdTestSpeed");
  s.platform.events.afterEach = nullptr;
  if (picture.isNull()) throw std::runtime_error("the speed display ended before its picture was taken");
  s.Save(picture, "guide_speed_page.png");
}

void ShootSwitchCheck(const Session& s) {
  FormOptions options(s.cx, {});
  options.ShowAndActivate();
  Click(&options, "CmdSwitchCheck");
  Child<QSpinBox>(&options, "SpinAcceptance")->setValue(150);
  Child<QSpinBox>(&options, "SpinRelease")->setValue(300);
  QWidget* area = Child<QWidget>(&options, "FrameSwitchTry");
  Press(s, area, Qt::Key_Return, 0.42);
  Press(s, area, Qt::Key_Space, 0.31);
  Press(s, area, Qt::Key_Space, 0.06);  // too short for the acceptance time
  Press(s, area, Qt::Key_Space, 0.25, false);
  options.Model().check.Tick(options.Model().controls.Switches, s.platform.clock.MonotonicSeconds());
  options.Refresh();
  s.SaveWindow(&options, "guide_switch_check.png");
  // Done stores the times; the sample student keeps the defaults afterwards.
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
  QApplication::sendEvent(area, &up);
  Child<QSpinBox>(&options, "SpinAcceptance")->setValue(0);
  Child<QSpinBox>(&options, "SpinRelease")->setValue(0);
  Click(&options, "CmdSwitchCheckDone");
}

void ShootPresentation(const Session& s) {
  FormOptions options(s.cx, {});
  options.ShowAndActivate();
  SelectName(&options, "ListLogonOptions", kSampleStudent);
  Click(&options, "CmdPresentation");
  // A student who sees little and uses one switch: slow rewards, a black stage, quieter music,
  // automatic scanning every three seconds.
  Child<QSpinBox>(&options, "SpinRewardPace")->setValue(4);
  Child<QCheckBox>(&options, "ChkBlackStage")->setChecked(true);
  Child<QSpinBox>(&options, "SpinMusicVolume")->setValue(60);
  Child<QCheckBox>(&options, "ChkAutomaticScanning")->setChecked(true);
  Child<QDoubleSpinBox>(&options, "SpinScanSeconds")->setValue(3);
  s.SaveWindow(&options, "guide_presentation_page.png");
  Click(&options, "CmdPresentationDone");

  // On the switch check the places are lit in turn at the student's interval; the student
  // takes the second one with the Select switch.
  Click(&options, "CmdSwitchCheck");
  QWidget* area = Child<QWidget>(&options, "FrameSwitchTry");
  s.platform.clock.Sleep(3.5);
  Press(s, area, Qt::Key_Return, 0.3);
  s.platform.clock.Sleep(3.0);
  options.Refresh();
  // The places were shown after the window took its size; the running program lays the
  // window out again at its next turn of the event loop, the shot does it at once.
  QCoreApplication::processEvents();
  options.layout()->activate();
  s.SaveWindow(&options, "guide_scan_check.png");
  Click(&options, "CmdSwitchCheckDone");

  // The sample student keeps the lessons' presentation for the shots that follow.
  Click(&options, "CmdPresentation");
  Child<QSpinBox>(&options, "SpinRewardPace")->setValue(1);
  Child<QCheckBox>(&options, "ChkBlackStage")->setChecked(false);
  Child<QSpinBox>(&options, "SpinMusicVolume")->setValue(100);
  Child<QCheckBox>(&options, "ChkAutomaticScanning")->setChecked(false);
  Click(&options, "CmdPresentationDone");
}

}  // namespace pv::guide
