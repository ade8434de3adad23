// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What only the windows can show: controls found by their names, keyboard and screen-reader
// reach, clicks reaching the logic, and the speed box's key filter and focus check.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLayout>
#include <QScreen>
#include <QSlider>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "frontend/form_options.h"
#include "frontend/form_seg_list.h"
#include "frontend/focus_ring.h"
#include "frontend/form_splash.h"
#include "platform/desktop/desktop_dialogs.h"
#include "students/goals_file.h"
#include "platform/desktop/qt_switch_input.h"
#include "students/student_settings.h"
#include "students/switch_file.h"
#include "support/harness.h"
#include "support/offscreen_application.h"

namespace pv {
namespace {

const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new test::OffscreenApplication("test_frontend_windows", PV_SCREEN_CONFIG));

// Lets real window events run, as the desktop does, and gives the test a say after each.
struct WindowPump : EventPump {
  std::function<void()> afterEach;
  void DoEvents() override {
    QCoreApplication::processEvents();
    if (afterEach) afterEach();
  }
};

struct Windows : ::testing::Test {
  Windows() {
    h.cx.platform.events = &pump;
    h.Touch("aobj_gong.wav");
  }
  void Student(const std::string& name, const StudentSettings& s) {
    std::ofstream(h.folder / (name + ".lgn"), std::ios::binary) << FormatStudentSettings(s);
  }
  std::string Bytes(const std::string& name) {
    std::ifstream in(h.folder / (name + ".lgn"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static void Click(QAbstractButton* button) {
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }
  // Qt takes a click on a radio button only on its indicator or its text.
  static void ClickRadio(QRadioButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect target = button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, target.center());
  }
  static void ExpectReachable(QWidget* window) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      EXPECT_FALSE(button->accessibleName().isEmpty()) << button->objectName().toStdString();
      EXPECT_NE(button->focusPolicy() & Qt::TabFocus, 0) << button->objectName().toStdString();
    }
    for (QListWidget* list : window->findChildren<QListWidget*>()) EXPECT_FALSE(list->accessibleName().isEmpty());
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) EXPECT_FALSE(edit->accessibleName().isEmpty());
  }

  test::Harness h;
  WindowPump pump;
};

// The three teacher's windows, each shown and activated.
struct TeacherWindows {
  explicit TeacherWindows(Context& cx) : splash(cx, {}), selection(cx, {}), options(cx, {}) {
    splash.ShowAndActivate();
    selection.ShowAndActivate();
    options.ShowAndActivate();
  }
  FormSplash splash;
  FormSegList selection;
  FormOptions options;
};

TEST_F(Windows, FirstStartShowsTeacherSelectedCalibratesOnceAndGongsOnce) {
  Student("teacher", StudentSettings{});  // speed -1: never calibrated
  h.cx.CurrentStudent.clear();
  h.clock.SetStep(0.2);  // every pass of the measurement is long enough
  bool exited = false;
  FormSplash splash(h.cx, {{}, {}, [&] { exited = true; }});
  splash.ShowAndActivate();
  auto* list = Find<QListWidget>(&splash, "ListLogon");
  Click(Find<QPushButton>(&splash, "ImgButSplashStart"));
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "teacher");
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_TRUE(list->isVisible());
  EXPECT_FALSE(Find<QWidget>(&splash, "FrameMain")->isVisible());
  EXPECT_EQ(std::count(h.dialogs.messages.begin(), h.dialogs.messages.end(), "Calculation Complete"), 1);
  EXPECT_EQ(Bytes("teacher").substr(0, 4), " 0 \r");
  Click(Find<QPushButton>(&splash, "CmdLogonBack"));
  splash.ShowAndActivate();
  EXPECT_EQ(std::count(h.dialogs.messages.begin(), h.dialogs.messages.end(), "Calculation Complete"), 1);
  EXPECT_EQ(h.audio.WavsPlayed().size(), 1u);
  EXPECT_FALSE(exited);
}

TEST_F(Windows, MenuButtonsCarryTheirNamesAndEveryControlIsReachable) {
  Student("teacher", StudentSettings{5});
  FormSplash splash(h.cx, {});
  splash.ShowAndActivate();
  for (const char* name : {"ImgButSplashStart", "ImgButSplashOptions", "ImgSplashData", "ImgButSplashUG", "ImgButSplashExit"}) {
    EXPECT_FALSE(Find<QPushButton>(&splash, name)->text().isEmpty()) << name;
  }
  EXPECT_EQ(Find<QPushButton>(&splash, "ImgSplashData")->text(), "View data, delete, add student");
  ExpectReachable(&splash);
  FormSegList selection(h.cx, {});
  ExpectReachable(&selection);
  FormOptions options(h.cx, {});
  ExpectReachable(&options);
  EXPECT_EQ(Find<QRadioButton>(&options, "OptSwitchImageLeft_9")->accessibleName(), "Space bar");
}

// The smallest screen the program runs on is 1024 x 768: every window fits on it with room
// for a title bar and a panel, so that no button is out of reach.
TEST_F(Windows, EveryWindowFitsASmallScreen) {
  Student("teacher", StudentSettings{5});
  TeacherWindows windows(h.cx);
  auto& [splash, selection, options] = windows;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(1024, 768));
  for (QWidget* window : std::initializer_list<QWidget*>{&splash, &selection, &options}) {
    EXPECT_LE(window->width(), screen.width()) << window->objectName().toStdString();
    EXPECT_LE(window->height(), screen.height() - 40) << window->objectName().toStdString();
  }
  QWidget* start = Find<QPushButton>(&selection, "CmdSegmentStart");
  EXPECT_TRUE(screen.contains(QRect(start->mapToGlobal(QPoint(0, 0)), start->size())));
}

TEST_F(Windows, AddingAStudentFromTheStudentPage) {
  Student("teacher", StudentSettings{5});
  Student("Bob", StudentSettings{1234, 17});
  FormSplash splash(h.cx, {});
  splash.ShowAndActivate();
  Click(Find<QPushButton>(&splash, "ImgButSplashStart"));
  Find<QListWidget>(&splash, "ListLogon")->setCurrentRow(0);  // Bob logs on
  ASSERT_EQ(h.cx.CurrentStudent, "Bob");
  Click(Find<QPushButton>(&splash, "CmdLogonBack"));
  Click(Find<QPushButton>(&splash, "ImgSplashData"));
  auto* name = Find<QLineEdit>(&splash, "TextAddLogon");
  name->setFocus();
  QTest::keyClicks(name, "Ann");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_EQ(h.cx.CurrentStudent, "Ann");
  EXPECT_EQ(name->text(), "");
  EXPECT_EQ(Bytes("Ann"), Bytes("Bob"));
  EXPECT_EQ(Find<QListWidget>(&splash, "ListLogon2")->count(), 3);
}

TEST_F(Windows, TheStudentPageShowsTheDataFolderItsStudentsComeFrom) {
  const std::filesystem::path school = h.folder / "shared class 4b";
  std::filesystem::create_directories(school);
  h.cx.DataFolder = school.string();
  h.cx.DataFolderOrigin = "named in /etc/parvendal/parvendal.conf";
  std::ofstream(school / "teacher.lgn", std::ios::binary) << FormatStudentSettings(StudentSettings{5});
  std::ofstream(school / "Cleo.lgn", std::ios::binary) << FormatStudentSettings(StudentSettings{5});
  FormSplash splash(h.cx, {});
  splash.ShowAndActivate();
  Click(Find<QPushButton>(&splash, "ImgSplashData"));
  auto* note = Find<QLabel>(&splash, "LabelDataFolder");
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text().toStdString(),
            "The students' files are kept in " + school.string() + ", named in /etc/parvendal/parvendal.conf");
  auto* list = Find<QListWidget>(&splash, "ListLogon2");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Cleo");
}

TEST_F(Windows, TheMainMenuNamesWhoMadeTheProgramAndItsLicences) {
  FormSplash splash(h.cx, {});
  splash.ShowAndActivate();
  auto* acknowledgement = Find<QLabel>(&splash, "LabelAcknowledgement");
  EXPECT_TRUE(acknowledgement->isVisible());
  for (const char* named : {"Copyright 2026 The Parvendal developers", "GNU General Public License, version 3 or later",
                            "Creative Commons Attribution-ShareAlike 4.0"}) {
    EXPECT_NE(acknowledgement->text().toStdString().find(named), std::string::npos) << named;
  }
}

// The three student lists, each reached by the keyboard or by a click. What a list shows
// highlighted is its selection, and nothing else: Qt's keyboard cursor, which Tab puts on the
// first entry without highlighting it, chooses no student.
enum class Reach { Tab, TabThenDown, ClickOnNoEntry, ClickOnBob };

using ListCase = std::tuple<const char*, Reach>;  // the list's name, how it is reached

// The entries a list shows highlighted.
std::vector<std::string> Highlighted(QListWidget* list) {
  std::vector<std::string> names;
  for (QListWidgetItem* item : list->selectedItems()) names.push_back(item->text().toStdString());
  return names;
}

class StudentLists : public Windows, public ::testing::WithParamInterface<ListCase> {
 protected:
  // Moves the keyboard focus along the window's Tab order until it reaches `target`.
  static void TabTo(QWidget* window, QWidget* target) {
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    if (target->hasFocus()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (int i = 0; i < 40 && !target->hasFocus(); ++i) {
      QWidget* focused = QApplication::focusWidget();
      QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
    }
    ASSERT_TRUE(target->hasFocus());
  }
  static void ReachList(QWidget* window, QListWidget* list, Reach how) {
    switch (how) {
      case Reach::Tab: TabTo(window, list); break;
      case Reach::TabThenDown:
        TabTo(window, list);
        QTest::keyClick(list, Qt::Key_Down);
        break;
      case Reach::ClickOnNoEntry:
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 5));
        break;
      case Reach::ClickOnBob: {
        const QRect bob = list->visualItemRect(list->findItems("Bob", Qt::MatchExactly).value(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bob.center());
        break;
      }
    }
  }
};

TEST_P(StudentLists, OnlyTheHighlightedEntryIsChosen) {
  const std::string name = std::get<0>(GetParam());
  const Reach reach = std::get<1>(GetParam());
  const bool bobPicked = reach == Reach::ClickOnBob || reach == Reach::TabThenDown;
  Student("Ann", StudentSettings{100, 4});
  Student("Bob", StudentSettings{100, 7});
  Student("teacher", StudentSettings{100, 5});
  const std::string ann = Bytes("Ann");
  // The current student's file has gone (removed by hand, or on another computer), so the
  // lists open with no entry highlighted.
  h.cx.CurrentStudent = "Cara";
  h.dialogs.answers = {false};  // "Remove Student" is answered with Cancel
  FormSplash splash(h.cx, {});
  FormOptions options(h.cx, {});
  QWidget* window = &splash;
  if (name == "ListLogonOptions") {
    window = &options;
    options.ShowAndActivate();
  } else {
    splash.ShowAndActivate();
    Click(Find<QPushButton>(&splash, name == "ListLogon" ? "ImgButSplashStart" : "ImgSplashData"));
  }
  auto* widget = Find<QListWidget>(window, name.c_str());
  ASSERT_EQ(widget->count(), 3);
  ASSERT_TRUE(Highlighted(widget).empty());
  h.dialogs.messages.clear();

  ReachList(window, widget, reach);
  EXPECT_EQ(Highlighted(widget), bobPicked ? std::vector<std::string>{"Bob"} : std::vector<std::string>{});
  const ListControl& model = name == "ListLogon"    ? splash.Model().ListLogon
                             : name == "ListLogon2" ? splash.Model().ListLogon2
                                                    : options.Model().ListLogonOptions;
  EXPECT_EQ(model.selected, bobPicked ? 1 : -1);
  EXPECT_EQ(Bytes("Ann"), ann);
  if (name == "ListLogon2") {
    EXPECT_EQ(h.cx.CurrentStudent, "Cara");
    Click(Find<QPushButton>(&splash, "CmdDeleteLogon"));
    EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{bobPicked ? "Are you sure you want to delete the student: Bob"
                                                                      : "A student must be highlighted"});
    h.dialogs.messages.clear();
    Click(Find<QPushButton>(&splash, "CmdViewStudentData"));
    EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{bobPicked ? "Data was not collected yet for Bob"
                                                                      : "Please select a student"});
  } else {
    EXPECT_EQ(h.cx.CurrentStudent, bobPicked ? "Bob" : "Cara");
    EXPECT_NE(h.cx.settings.NumIterations, 4) << "Ann's settings were loaded";
    EXPECT_EQ(h.cx.settings.NumIterations == 7, bobPicked);
  }
  // The options window stores the controls under the student who was current only when
  // another one is picked; a file that went missing is not written behind the teacher's back.
  EXPECT_EQ(std::filesystem::exists(h.folder / "Cara.lgn"), name == "ListLogonOptions" && bobPicked);
}

std::string ListCaseName(const ::testing::TestParamInfo<ListCase>& info) {
  const char* const how[] = {"Tab", "TabThenDown", "ClickOnNoEntry", "ClickOnBob"};
  return std::string(std::get<0>(info.param)) + "_" + how[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    EveryList, StudentLists,
    ::testing::Combine(::testing::Values("ListLogon", "ListLogon2", "ListLogonOptions"),
                       ::testing::Values(Reach::Tab, Reach::TabThenDown, Reach::ClickOnNoEntry, Reach::ClickOnBob)),
    ListCaseName);

// The options always belong to a student: a Ctrl+click that takes the highlight off the
// current one leaves that student current, and shows it highlighted again.
TEST_F(Windows, OptionsListShowsTheCurrentStudentHighlightedAfterACtrlClickOnIt) {
  Student("Ann", StudentSettings{100, 4});
  Student("Bob", StudentSettings{100, 7});
  h.cx.CurrentStudent = "Bob";
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  auto* list = Find<QListWidget>(&options, "ListLogonOptions");
  ASSERT_EQ(Highlighted(list), std::vector<std::string>{"Bob"});

  const QRect bob = list->visualItemRect(list->findItems("Bob", Qt::MatchExactly).value(0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, bob.center());
  EXPECT_EQ(h.cx.CurrentStudent, "Bob");
  EXPECT_EQ(options.Model().ListLogonOptions.selected, 1);
  EXPECT_EQ(Highlighted(list), std::vector<std::string>{"Bob"});
}

TEST_F(Windows, SelectionLessonButtonsStageResetAndStart) {
  int starts = 0;
  bool backToMenu = false;
  FormSegList selection(h.cx, {[&] { backToMenu = true; }, [&] { ++starts; }});
  selection.ShowAndActivate();
  EXPECT_EQ(Find<QLabel>(&selection, "LabelLesson1")->text(), "Lesson 1 - Single Switch Cause & Effect ");
  Click(Find<QPushButton>(&selection, "CmdSegmentStart"));
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{"Please make a selection"});
  EXPECT_EQ(starts, 0);

  Click(Find<QPushButton>(&selection, "butCheck4"));
  for (int i = 1; i <= 21; ++i) {
    EXPECT_EQ(Find<QCheckBox>(&selection, QString("CheckSegment_%1").arg(i).toLatin1())->isChecked(), i >= 10 && i <= 12) << i;
  }
  Click(Find<QPushButton>(&selection, "butUncheck4"));
  Click(Find<QCheckBox>(&selection, "CheckSegment_21"));
  ClickRadio(Find<QRadioButton>(&selection, "OptStage_2"));
  EXPECT_EQ(h.cx.selection.Lesson4Stage, 2);
  Click(Find<QPushButton>(&selection, "CmdSegmentStart"));
  EXPECT_EQ(starts, 1);
  for (int i = 1; i <= 21; ++i) EXPECT_EQ(h.cx.run.SegmentSelected[i], i == 21 ? 1 : 0) << i;

  Click(Find<QPushButton>(&selection, "CmdMainMenu"));
  EXPECT_TRUE(backToMenu);
  selection.hide();
  selection.ShowAndActivate();
  EXPECT_TRUE(Find<QRadioButton>(&selection, "OptStage_1")->isChecked());
  EXPECT_EQ(h.cx.selection.Lesson4Stage, 1);
  EXPECT_TRUE(Find<QCheckBox>(&selection, "CheckSegment_21")->isChecked());

  Click(Find<QPushButton>(&selection, "CmdStages"));
  auto* text = Find<QLabel>(&selection, "LabelStageText_1");
  EXPECT_TRUE(Find<QWidget>(&selection, "FrameStages")->isVisible());
  EXPECT_TRUE(text->text().startsWith("Lesson 4 is divided into 2 stages."));
  Click(Find<QPushButton>(&selection, "CmdStageClose"));
  EXPECT_FALSE(Find<QWidget>(&selection, "FrameStages")->isVisible());
}

TEST_F(Windows, OptionsAudioDoneRewritesTheSameValuesAndListPickStoresFirst) {
  Student("Ann", StudentSettings{4321, 12, 2, 9, 4, 2, 25, 1, 7});
  Student("Bob", StudentSettings{1234, 5, 1, 3, 8, 1, 2, 2, 19});
  const std::string ann = Bytes("Ann");
  h.cx.CurrentStudent = "Ann";
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  EXPECT_TRUE(Find<QRadioButton>(&options, "OptMusic_2")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(&options, "OptSwitchImageLeft_9")->isChecked());
  std::filesystem::remove(h.folder / "Ann.lgn");
  Click(Find<QPushButton>(&options, "CmdAudio"));
  Click(Find<QPushButton>(&options, "CmdAudioDone"));
  EXPECT_EQ(Bytes("Ann"), ann);

  Click(Find<QPushButton>(&options, "CmdMusic"));
  ClickRadio(Find<QRadioButton>(&options, "OptMusic_1"));
  Find<QListWidget>(&options, "ListLogonOptions")->setCurrentRow(1);  // Bob, with the music page open
  EXPECT_EQ(h.cx.CurrentStudent, "Bob");
  EXPECT_EQ(Bytes("Ann").substr(0, 17), " 4321 \r\n 12 \r\n 1 ");
  EXPECT_EQ(Find<QLineEdit>(&options, "TextSpeed")->text(), "1234");
}

TEST_F(Windows, SpeedBoxTakesOnlyDigitsAndMustNotBeLeftEmpty) {
  Student("teacher", StudentSettings{10});
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  Click(Find<QPushButton>(&options, "CmdSpeed"));
  QApplication::setActiveWindow(&options);  // focus moves only in the active window
  ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
  auto* box = Find<QLineEdit>(&options, "TextSpeed");
  box->setFocus();
  QTest::keyClicks(box, "a");
  EXPECT_EQ(box->text(), "10");
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), "");
  QTest::keyClick(box, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{"The Animation Speed must be a number between 0 and 999999999"});
  EXPECT_TRUE(box->hasFocus());
}

TEST_F(Windows, FasterAndSlowerButtonsRunTheDisplayUntilStopped) {
  Student("teacher", StudentSettings{10});
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  Click(Find<QPushButton>(&options, "CmdSpeed"));
  auto* box = Find<QLineEdit>(&options, "TextSpeed");
  auto* stop = Find<QPushButton>(&options, "CmdStopTest");
  EXPECT_FALSE(stop->isEnabled());
  int steps = 0;
  pump.afterEach = [&] {
    if (++steps == 5) Click(Find<QPushButton>(&options, "CmdSpeedFaster"));   // 10 -> 9
    if (steps == 10) Click(Find<QPushButton>(&options, "CmdSpeedSlower"));   // 9 -> 10
    if (steps == 15) Click(Find<QPushButton>(&options, "CmdSpeedSlower"));   // 10 -> 20
    if (steps == 20) Click(stop);
  };
  Click(Find<QPushButton>(&options, "CmdTestSpeed"));
  EXPECT_EQ(box->text(), "20");
  EXPECT_EQ(options.Model().SpeedShowRunning, 0);
  EXPECT_TRUE(Find<QPushButton>(&options, "CmdTestSpeed")->isEnabled());
  pump.afterEach = {};
  Click(Find<QPushButton>(&options, "CmdSpeedDone"));
  EXPECT_EQ(Bytes("teacher").substr(0, 6), " 20 \r\n");
}

// The buttons beside the calibration button stay where the teacher's pointer is while its
// caption changes.
TEST_F(Windows, SpeedButtonsStayPutWhileTheCalibrationCaptionChanges) {
  Student("teacher", StudentSettings{10, 3});
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  auto place = [](QWidget* w) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // the layout follows the new text
    return w->mapToGlobal(QPoint(0, 0));
  };
  Click(Find<QPushButton>(&options, "CmdSpeed"));
  auto* stop = Find<QPushButton>(&options, "CmdStopTest");
  const QPoint stopBefore = place(stop);
  std::vector<QPoint> stopWhileMeasuring;
  pump.afterEach = [&] {
    if (options.Model().buttons.CmdCalibrateCaption == kCalibratingCaption) {
      stopWhileMeasuring.push_back(place(stop));
      options.Model().StopCalibration = 1;
    } else if (options.Model().buttons.CmdCalibrate && options.Model().buttons.CmdCalibrateCaption == kCalibrateCaption) {
      Click(Find<QPushButton>(&options, "CmdCalibrate"));
    } else {
      Click(stop);
    }
  };
  Click(Find<QPushButton>(&options, "CmdTestSpeed"));
  pump.afterEach = {};
  ASSERT_FALSE(stopWhileMeasuring.empty());
  EXPECT_EQ(stopWhileMeasuring.front(), stopBefore);
  EXPECT_EQ(Find<QPushButton>(&options, "CmdCalibrate")->text(), kRecalibrateCaption);
  EXPECT_EQ(place(stop), stopBefore);
}

}  // namespace
}  // namespace pv

namespace pv {
namespace {

// The options pages name the student whose settings they show (the list is only on the
// overview), and each prompt slider shows the seconds it is set to, beside it.
TEST_F(Windows, OptionsPagesNameTheStudentAndSlidersShowTheirSeconds) {
  Student("teacher", StudentSettings{5});
  Student("Ann", StudentSettings{4321, 12, 2, 9, 4, 2, 25, 1, 7});  // visual prompt after 25 s, audio after 7 s
  h.cx.CurrentStudent = "Ann";
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  const char* const pages[][2] = {{"CmdVisualPrompt", "CmdSwitchDone"}, {"CmdAudio", "CmdAudioDone"},
                                  {"CmdMusic", "CmdMusicDone"},         {"CmdSwitchImage", "Command1"},
                                  {"CmdReward", "CmdRewardDone"},       {"CmdSpeed", "CmdSpeedDone"},
                                  {"CmdSwitchInputs", "CmdSwitchInputsDone"}, {"CmdSwitchCheck", "CmdSwitchCheckDone"},
                                  {"CmdPresentation", "CmdPresentationDone"},
                                  {"CmdGoals", "CmdGoalsDone"},         {"CmdVoice", "CmdVoiceDone"}};
  for (const auto& [open, done] : pages) {
    SCOPED_TRACE(open);
    Click(Find<QPushButton>(&options, open));
    QWidget* page = Find<QPushButton>(&options, done)->parentWidget();
    while (page->parentWidget() != &options) page = page->parentWidget();
    QStringList shown;
    for (QLabel* label : page->findChildren<QLabel*>()) {
      if (label->isVisible()) shown << label->text();
    }
    EXPECT_TRUE(shown.join('\n').contains("Ann")) << shown.join(" | ").toStdString();
    Click(Find<QPushButton>(&options, done));
  }

  // The seconds stand to the right of the slider, on its line, and follow it.
  const auto secondsBeside = [&](const char* sliderName) -> QString {
    auto* slider = Find<QSlider>(&options, sliderName);
    const QRect s(slider->mapTo(&options, QPoint(0, 0)), slider->size());
    for (QLabel* label : options.findChildren<QLabel*>()) {
      const QRect l(label->mapTo(&options, QPoint(0, 0)), label->size());
      if (label->isVisible() && l.left() >= s.right() && l.top() < s.bottom() && l.bottom() > s.top()) {
        return label->text();
      }
    }
    return {};
  };
  Click(Find<QPushButton>(&options, "CmdVisualPrompt"));
  EXPECT_EQ(secondsBeside("SliderSwitch"), "25 seconds");
  Find<QSlider>(&options, "SliderSwitch")->setFocus();
  QTest::keyClick(Find<QSlider>(&options, "SliderSwitch"), Qt::Key_Home);
  EXPECT_EQ(secondsBeside("SliderSwitch"), "1 second");
  Click(Find<QPushButton>(&options, "CmdSwitchDone"));
  Click(Find<QPushButton>(&options, "CmdAudio"));
  EXPECT_EQ(secondsBeside("SliderAudio"), "7 seconds");
  QTest::keyClick(Find<QSlider>(&options, "SliderAudio"), Qt::Key_Right);
  EXPECT_EQ(secondsBeside("SliderAudio"), "8 seconds");
}

// Watches the main menu window whenever a message comes up.
struct WatchingDialogs : test::FakeDialogs {
  std::function<void()> onMessage;
  void ShowMessage(const std::string& text, const std::string& title) override {
    FakeDialogs::ShowMessage(text, title);
    if (onMessage) onMessage();
  }
};

// At the first start the calibration's message comes first: no empty window stands in a
// corner behind it. The calibration's black strip runs across its whole panel.
TEST_F(Windows, FirstRunMessageHasNoEmptyWindowBehindItAndTheStripSpansThePanel) {
  Student("teacher", StudentSettings{});  // never calibrated
  h.clock.SetStep(0.2);
  WatchingDialogs dialogs;
  h.cx.platform.dialogs = &dialogs;
  FormSplash splash(h.cx, {});
  std::vector<std::string> seen;
  dialogs.onMessage = [&] {
    const QRect shown = splash.frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (!splash.isVisible()) {
      seen.push_back("hidden");
    } else {
      const bool centred = std::abs(shown.center().x() - screen.center().x()) <= 20 &&
                           std::abs(shown.center().y() - screen.center().y()) <= 20;
      seen.push_back(shown.width() > 300 && shown.height() > 150 && centred ? "placed" : "misplaced");
    }
    QWidget* panel = Find<QWidget>(&splash, "FrameInitSpeed");
    if (panel->isVisible()) {
      QWidget* strip = Find<QWidget>(&splash, "PicBackCalibrate");
      const QRect inside = panel->layout()->contentsRect();
      EXPECT_EQ(strip->geometry().left(), inside.left());
      EXPECT_EQ(strip->geometry().right(), inside.right());
    }
  };
  splash.ShowAndActivate();
  ASSERT_EQ(dialogs.messages.size(), 2u);  // the calibration's announcement and its end
  EXPECT_EQ(seen, (std::vector<std::string>{"hidden", "placed"}));
  EXPECT_TRUE(splash.isVisible());
}

// WCAG contrast ratio of two colours.
double Contrast(QColor a, QColor b) {
  const auto luminance = [](QColor c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast to the window's colour just outside the control's four sides, as shown.
double LeastContrastRound(QWidget* window, QWidget* control) {
  const QImage shown = window->grab().toImage();
  const QColor background = window->palette().color(QPalette::Window);
  const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
  const QPoint outside[] = {{r.left() - 2, r.center().y()}, {r.right() + 2, r.center().y()},
                            {r.center().x(), r.top() - 2}, {r.center().x(), r.bottom() + 2}};
  double least = 21;
  for (const QPoint& p : outside) least = std::min(least, Contrast(shown.pixelColor(p), background));
  return least;
}

// Wherever the keyboard focus goes, a frame that stands out from the window (at least 3:1)
// runs round the control, on all four sides, just outside it.
TEST_F(Windows, TheFocusedControlIsFramedClearly) {
  Student("teacher", StudentSettings{5});
  TeacherWindows windows(h.cx);
  auto& [splash, selection, options] = windows;
  const auto framed = [&](QWidget* window, QWidget* control) {
    SCOPED_TRACE(control->objectName().toStdString());
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus());
    EXPECT_GE(LeastContrastRound(window, control), 3.0);
  };
  framed(&splash, Find<QPushButton>(&splash, "ImgButSplashStart"));
  Click(Find<QPushButton>(&splash, "ImgSplashData"));
  framed(&splash, Find<QLineEdit>(&splash, "TextAddLogon"));
  framed(&splash, Find<QListWidget>(&splash, "ListLogon2"));
  framed(&selection, Find<QCheckBox>(&selection, "CheckSegment_9"));
  framed(&selection, Find<QRadioButton>(&selection, "OptStage_2"));
  framed(&options, Find<QListWidget>(&options, "ListLogonOptions"));
  Click(Find<QPushButton>(&options, "CmdAudio"));
  framed(&options, Find<QSlider>(&options, "SliderAudio"));
  framed(&options, Find<QRadioButton>(&options, "OptAudio_1"));
}

// The program's message boxes, a student's removal among them, frame the button the keyboard
// is on as boldly: Enter or the space bar works that one.
TEST_F(Windows, TheFocusedButtonOfAMessageBoxIsFramedClearly) {
  FrameTheFocusInMessageBoxes();
  test::FakePresenter presenter;
  DesktopDialogs dialogs(presenter);
  std::vector<std::string> seen;
  QTimer::singleShot(0, [&] {  // runs inside the box's own event loop
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    EXPECT_TRUE(QTest::qWaitForWindowActive(box));
    for (QAbstractButton* button : {box->button(QMessageBox::Cancel), box->button(QMessageBox::Ok)}) {
      button->setFocus(Qt::TabFocusReason);
      EXPECT_TRUE(button->hasFocus());
      const bool framed = LeastContrastRound(box, button) >= 3.0;
      seen.push_back(button->text().remove('&').toStdString() + (framed ? " framed" : " not framed"));
    }
    box->button(QMessageBox::Cancel)->click();
  });
  EXPECT_FALSE(dialogs.AskOkCancel("Are you sure you want to delete the student: Zed", ""));
  EXPECT_EQ(seen, (std::vector<std::string>{"Cancel framed", "OK framed"}));
}

}  // namespace
}  // namespace pv

namespace pv {
namespace {

// The switch pages: an input is assigned by pressing it, with the keyboard alone or the
// mouse; the check lights and counts as the student presses.
TEST_F(Windows, SwitchInputsAreAssignedByPressingThem) {
  Student("teacher", StudentSettings{5});
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  Click(Find<QPushButton>(&options, "CmdSwitchInputs"));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(options.height(), screen.height() - 40);
  auto* step = Find<QListWidget>(&options, "ListStepInputs");
  auto* select = Find<QListWidget>(&options, "ListSelectInputs");
  EXPECT_EQ(options.focusWidget(), step) << "the page's first control takes the keyboard";
  auto items = [](QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  };
  EXPECT_EQ(items(step), QStringList{"Space bar"});
  EXPECT_EQ(items(select), QStringList{"Enter key"});

  // By keyboard: to "Add an Input", press it with the space bar, press the switch.
  auto* add = Find<QPushButton>(&options, "CmdAddStepInput");
  add->setFocus();
  QTest::keyClick(add, Qt::Key_Space);
  auto* prompt = Find<QLabel>(&options, "LabAssignPrompt");
  EXPECT_TRUE(prompt->isVisible());
  EXPECT_EQ(prompt->text(), QString::fromUtf8("Press the Step switch now\u2026"));
  QTest::keyClick(options.focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(prompt->isVisible()) << "Enter is the Select switch's: the wait goes on";
  EXPECT_TRUE(Find<QLabel>(&options, "LabAssignMessage")->text().startsWith("Enter key already works the Select switch"));
  QTest::keyClick(options.focusWidget(), Qt::Key_F7);
  EXPECT_FALSE(prompt->isVisible());
  EXPECT_EQ(items(step), (QStringList{"Space bar", "Key F7"}));
  EXPECT_EQ(options.focusWidget(), add);

  // Escape cancels; nothing is added.
  QTest::keyClick(add, Qt::Key_Space);
  QTest::keyClick(options.focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(prompt->isVisible());
  EXPECT_EQ(items(step).size(), 2);

  // By mouse: a click on the prompt is the mouse button as a switch.
  Click(Find<QPushButton>(&options, "CmdAddSelectInput"));
  QTest::mouseClick(prompt, Qt::RightButton);
  EXPECT_EQ(items(select), (QStringList{"Enter key", "Right mouse button"}));

  // A controller button, as the desktop layer posts it.
  Click(Find<QPushButton>(&options, "CmdAddSelectInput"));
  SwitchInputEvent padX({InputKind::ControllerButton, kControllerX}, true);
  QApplication::sendEvent(&options, &padX);
  EXPECT_EQ(items(select).back(), "Controller button x");

  Click(Find<QPushButton>(&options, "CmdSwitchInputsDone"));
  ReadSwitchSettings(h.cx, "teacher");
  EXPECT_EQ(h.cx.switches.step, (std::vector<SwitchInput>{{InputKind::Key, ' '}, {InputKind::Key, keys::kF1 + 6}}));
  EXPECT_EQ(h.cx.switches.select.size(), 3u);
}

TEST_F(Windows, GoalsAreSetOnTheirPageWithTheKeyboardAlone) {
  Student("teacher", StudentSettings{5});
  Student("Ann", StudentSettings{5});
  h.cx.CurrentStudent = "Ann";
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  auto* open = Find<QPushButton>(&options, "CmdGoals");
  EXPECT_EQ(open->accessibleName().isEmpty() ? open->text() : open->accessibleName(), "Goals");
  Click(open);
  auto* list = Find<QListWidget>(&options, "ListGoals");
  EXPECT_EQ(list->count(), 0);
  EXPECT_FALSE(Find<QGroupBox>(&options, "FrameGoalEditor")->isEnabled()) << "nothing to edit without a goal";

  // Add a goal, make it Lesson 3's, at least 8 presses a minute besides the 80 % without a
  // prompt it starts with, on 2 sessions running: every step by the keyboard.
  auto* add = Find<QPushButton>(&options, "CmdAddGoal");
  add->setFocus();
  QTest::keyClick(add, Qt::Key_Space);
  ASSERT_EQ(list->count(), 1);
  auto* subject = Find<QComboBox>(&options, "ComboGoalFor");
  EXPECT_EQ(options.focusWidget(), subject);
  QTest::keyClick(subject, Qt::Key_Down);
  QTest::keyClick(subject, Qt::Key_Down);
  EXPECT_EQ(subject->currentText(), "Lesson 3");
  QTest::keyClick(subject, Qt::Key_Tab);
  auto* rate = Find<QCheckBox>(&options, "CheckGoalRate");
  EXPECT_EQ(options.focusWidget(), rate);
  QTest::keyClick(rate, Qt::Key_Space);
  auto* sessions = Find<QSpinBox>(&options, "SpinGoalSessions");
  sessions->setFocus();
  QTest::keyClick(sessions, Qt::Key_Down);
  EXPECT_EQ(list->item(0)->text(), "Lesson 3: at least 8 appropriate presses a minute, at least 80 % without a prompt, "
                                   "on 2 sessions running");
  for (QWidget* w : options.findChildren<QWidget*>()) {
    if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus) || !Find<QWidget>(&options, "FrameGoals")->isAncestorOf(w)) continue;
    EXPECT_FALSE(w->accessibleName().isEmpty() && qobject_cast<QAbstractButton*>(w) == nullptr) << w->objectName().toStdString();
  }
  if (const char* shot = std::getenv("PV_SHOT_DIR")) options.grab().save(QString(shot) + "/goals_page.png");

  Click(Find<QPushButton>(&options, "CmdGoalsDone"));
  const std::vector<Goal> saved = ReadGoals(h.cx, "Ann");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].lesson, 3);
  EXPECT_EQ(saved[0].appropriatePerMinute, 8);
  EXPECT_EQ(saved[0].unpromptedPercent, 80);
  EXPECT_EQ(saved[0].sessionsRunning, 2);
  EXPECT_FALSE(std::filesystem::exists(h.folder / "teacher.goals")) << "a student without goals gets no file";

  // Removed again, the file says there are none.
  Click(open);
  list->setCurrentRow(0);
  Click(Find<QPushButton>(&options, "CmdRemoveGoal"));
  EXPECT_EQ(list->count(), 0);
  Click(Find<QPushButton>(&options, "CmdGoalsDone"));
  EXPECT_TRUE(ReadGoals(h.cx, "Ann").empty());
}

TEST_F(Windows, TheSwitchCheckLightsAndCountsUnderTheTimesSetThere) {
  Student("teacher", StudentSettings{5});
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  Click(Find<QPushButton>(&options, "CmdSwitchCheck"));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(options.height(), screen.height() - 40);
  QWidget* area = Find<QWidget>(&options, "FrameSwitchTry");
  EXPECT_EQ(options.focusWidget(), area) << "the student can press at once";
  auto* light = Find<QLabel>(&options, "PicStepLight");
  auto* counts = Find<QLabel>(&options, "LabStepCounts");
  EXPECT_EQ(light->accessibleName(), "Step switch: no press yet");
  QTest::keyPress(area, Qt::Key_Space);
  EXPECT_EQ(light->accessibleName(), "Step switch: counted, held");
  EXPECT_EQ(counts->text(), "Counted 1, ignored 0");
  EXPECT_FALSE(Find<QPushButton>(&options, "CmdSwitchCheckDone")->isDown()) << "the switch key works nothing else";
  QTest::keyRelease(area, Qt::Key_Space);
  EXPECT_EQ(light->accessibleName(), "Step switch: counted");
  EXPECT_TRUE(Find<QLabel>(&options, "LabStepLast")->text().endsWith(", counted"));

  // An acceptance time set on the page holds at once: a click too short is ignored.
  auto* acceptance = Find<QSpinBox>(&options, "SpinAcceptance");
  acceptance->setValue(300);
  Find<QPushButton>(&options, "CmdResetCheck")->click();
  h.cx.switches = {};
  options.Model().controls.Switches.select = {{InputKind::MouseButton, kMouseLeft}};
  QTest::mouseClick(Find<QLabel>(&options, "PicSelectLight"), Qt::LeftButton);
  EXPECT_EQ(Find<QLabel>(&options, "LabSelectCounts")->text(), "Counted 0, ignored 1");
  EXPECT_EQ(Find<QLabel>(&options, "PicSelectLight")->accessibleName(), "Select switch: ignored: too short");
  EXPECT_EQ(options.focusWidget(), area);

  Click(Find<QPushButton>(&options, "CmdSwitchCheckDone"));
  ReadSwitchSettings(h.cx, "teacher");
  EXPECT_EQ(h.cx.switches.acceptanceMs, 300);
}

// A teacher with the keyboard alone always gets out: Tab, Shift+Tab and Escape are never
// switch inputs on these pages unless the teacher says so for Tab, and every button says
// which switch it is for.
TEST_F(Windows, TheSwitchPagesNeverKeepTheKeyboard) {
  Student("teacher", StudentSettings{5});
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  Click(Find<QPushButton>(&options, "CmdSwitchInputs"));
  for (const char* side : {"Step", "Select"}) {
    const QString s = side;
    EXPECT_EQ(Find<QPushButton>(&options, ("CmdAdd" + s + "Input").toLatin1())->accessibleName(), "Add an input to " + s);
    EXPECT_EQ(Find<QPushButton>(&options, ("CmdRemove" + s + "Input").toLatin1())->accessibleName(),
              "Remove the chosen input from " + s);
  }
  auto* add = Find<QPushButton>(&options, "CmdAddStepInput");
  auto* prompt = Find<QLabel>(&options, "LabAssignPrompt");
  auto* step = Find<QListWidget>(&options, "ListStepInputs");
  auto* frame = Find<QWidget>(&options, "FrameAssign");
  const struct {
    const char* name;
    Qt::Key key;
    std::deque<bool> answers;
    int asked;
    int inputs;
  } keys[] = {
      {"Tab, not wanted as a switch", Qt::Key_Tab, {false}, 1, 1},
      {"Shift+Tab", Qt::Key_Backtab, {}, 0, 1},
      {"Escape", Qt::Key_Escape, {}, 0, 1},
      {"Tab, wanted as a switch", Qt::Key_Tab, {true}, 1, 2},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.name);
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Space);
    ASSERT_TRUE(prompt->isVisible());
    h.dialogs.messages.clear();
    h.dialogs.answers = k.answers;
    QTest::keyClick(options.focusWidget(), k.key);
    EXPECT_FALSE(prompt->isVisible()) << "the wait is over";
    EXPECT_EQ(static_cast<int>(h.dialogs.messages.size()), k.asked);
    if (k.asked) {
      EXPECT_NE(h.dialogs.messages[0].find("Tab key"), std::string::npos) << h.dialogs.messages[0];
    }
    EXPECT_EQ(step->count(), k.inputs);
    EXPECT_NE(options.focusWidget(), frame) << "the keyboard has moved on";
    EXPECT_TRUE(options.focusWidget()->isEnabled());
  }
  EXPECT_EQ(step->item(1)->text(), "Key Tab");

  // Switch Check: every way out of the dark area, and none of them counts as a press, not
  // even Tab, which now works the Step switch in the activities.
  Click(Find<QPushButton>(&options, "CmdSwitchInputsDone"));
  Click(Find<QPushButton>(&options, "CmdSwitchCheck"));
  QWidget* area = Find<QWidget>(&options, "FrameSwitchTry");
  auto* stop = Find<QPushButton>(&options, "CmdStopChecking");
  EXPECT_TRUE(stop->isVisible());
  const std::function<void()> ways[] = {
      [&] { QTest::keyClick(area, Qt::Key_Tab); },
      [&] { QTest::keyClick(area, Qt::Key_Backtab); },
      [&] { QTest::keyClick(area, Qt::Key_Escape); },
      [&] { Click(stop); },
  };
  for (const auto& leave : ways) {
    area->setFocus();
    ASSERT_EQ(options.focusWidget(), area);
    leave();
    // The button drawn in the area works the page like any other.
    QWidget* now = options.focusWidget();
    EXPECT_TRUE(now == stop || (now != area && !area->isAncestorOf(now)))
        << (now ? now->objectName().toStdString() : "none");
  }
  EXPECT_EQ(Find<QLabel>(&options, "LabStepCounts")->text(), "Counted 0, ignored 0");
  EXPECT_EQ(Find<QLabel>(&options, "LabSelectCounts")->text(), "Counted 0, ignored 0");
}

// The presentation page is worked by keyboard alone: Tab from control to control, arrows
// and typing change them, and "Done" stores them in the student's profile.
TEST_F(Windows, ThePresentationPageIsWorkedByKeyboardAndStoresTheProfile) {
  Student("teacher", StudentSettings{5});
  Student("Ann", StudentSettings{4321, 12, 2, 9, 4, 2, 25, 1, 7});
  h.cx.CurrentStudent = "Ann";
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  Click(Find<QPushButton>(&options, "CmdPresentation"));
  auto* pace = Find<QSpinBox>(&options, "SpinRewardPace");
  EXPECT_EQ(options.focusWidget(), pace) << "the page's first control takes the keyboard";
  EXPECT_EQ(pace->value(), 1);
  EXPECT_FALSE(Find<QCheckBox>(&options, "ChkBlackStage")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(&options, "ChkAutomaticScanning")->isChecked());
  EXPECT_FALSE(Find<QWidget>(&options, "SpinScanSeconds")->isEnabled()) << "the interval belongs to automatic scanning";
  EXPECT_TRUE(Find<QLabel>(&options, "LabScanningNote")->text().contains("In activities 1 to 12 this setting has no effect"));
  for (const char* name : {"SpinRewardPace", "SpinSpeechVolume", "SpinMusicVolume", "SpinEffectsVolume", "SpinScanSeconds",
                           "ChkBlackStage", "ChkAutomaticScanning", "CmdPresentationDone"}) {
    EXPECT_FALSE(Find<QWidget>(&options, name)->accessibleName().isEmpty()) << name;
  }

  for (int i = 0; i < 4; ++i) QTest::keyClick(pace, Qt::Key_Up);
  QTest::keyClick(options.focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(options.focusWidget(), Find<QCheckBox>(&options, "ChkBlackStage"));
  QTest::keyClick(options.focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(Find<QCheckBox>(&options, "ChkBlackStage")->isChecked());
  QTest::keyClick(options.focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(options.focusWidget(), Find<QSpinBox>(&options, "SpinSpeechVolume"));
  QTest::keyClick(options.focusWidget(), Qt::Key_Tab);
  auto* music = Find<QSpinBox>(&options, "SpinMusicVolume");
  EXPECT_EQ(options.focusWidget(), music);
  music->selectAll();
  QTest::keyClicks(music, "50");
  QTest::keyClick(options.focusWidget(), Qt::Key_Tab);
  QTest::keyClick(options.focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(options.focusWidget(), Find<QCheckBox>(&options, "ChkAutomaticScanning"));
  QTest::keyClick(options.focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(Find<QWidget>(&options, "SpinScanSeconds")->isEnabled());
  QTest::keyClick(options.focusWidget(), Qt::Key_Tab);
  auto* seconds = Find<QDoubleSpinBox>(&options, "SpinScanSeconds");
  EXPECT_EQ(options.focusWidget(), seconds);
  QTest::keyClick(seconds, Qt::Key_Up);
  QTest::keyClick(options.focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(options.focusWidget(), Find<QPushButton>(&options, "CmdPresentationDone"));
  QTest::keyClick(options.focusWidget(), Qt::Key_Return);

  h.cx.profile = {};
  ReadStudentSettings(h.cx, "Ann");
  PresentationProfile expected;
  expected.RewardPace = 5;
  expected.Stage = StageColours::Black;
  expected.MusicVolume = 50;
  expected.Scanning = ScanMode::Automatic;
  expected.ScanTenths = 25;
  EXPECT_EQ(h.cx.profile, expected) << h.Read("Ann.profile");
  EXPECT_FALSE(std::filesystem::exists(h.folder / "teacher.profile"));
}

// The check page lets the teacher try the student's automatic scanning: the places light in
// turn at the student's interval and a press of a switch in the area takes the place lit.
TEST_F(Windows, TheSwitchCheckTriesTheStudentsAutomaticScanning) {
  Student("teacher", StudentSettings{5});
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  Click(Find<QPushButton>(&options, "CmdSwitchCheck"));
  auto* text = Find<QLabel>(&options, "LabScanTrial");
  EXPECT_TRUE(text->text().startsWith("Automatic scanning is off")) << text->text().toStdString();
  EXPECT_FALSE(Find<QLabel>(&options, "PicScanPlace_1")->isVisible());
  Click(Find<QPushButton>(&options, "CmdSwitchCheckDone"));

  Click(Find<QPushButton>(&options, "CmdPresentation"));
  Find<QCheckBox>(&options, "ChkAutomaticScanning")->click();
  Find<QDoubleSpinBox>(&options, "SpinScanSeconds")->setValue(1.5);
  Click(Find<QPushButton>(&options, "CmdPresentationDone"));
  Click(Find<QPushButton>(&options, "CmdSwitchCheck"));
  EXPECT_TRUE(text->text().contains("every 1.5 seconds")) << text->text().toStdString();
  EXPECT_EQ(Find<QLabel>(&options, "PicScanPlace_1")->accessibleName(), "Place 1, lit");
  EXPECT_EQ(Find<QLabel>(&options, "PicScanPlace_2")->accessibleName(), "Place 2");
  QWidget* area = Find<QWidget>(&options, "FrameSwitchTry");
  QTest::keyPress(area, Qt::Key_Space);
  QTest::keyRelease(area, Qt::Key_Space);
  EXPECT_TRUE(text->text().endsWith("Taken: place 1.")) << text->text().toStdString();
}

}  // namespace
}  // namespace pv
