// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's windows in German: every window and page is walked once in English and once
// with the German translation the build made, and every text a teacher sees or a screen reader
// reads (captions, titles, tooltips, accessible names, list and table entries, messages) must
// have changed, but for a few words that German spells the same. A text that did not change
// is one that does not go through the translation, or whose translation is missing.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "frontend/form_options.h"
#include "frontend/progress/form_progress.h"
#include "frontend/form_seg_list.h"
#include "frontend/form_splash.h"
#include "frontend/main_form.h"
#include "platform/desktop/desktop_dialogs.h"
#include "platform/desktop/desktop_translation.h"
#include "platform/desktop/stage_presenter.h"
#include "runtime/statistics_records.h"
#include "students/student_settings.h"
#include "support/harness.h"
#include "support/offscreen_application.h"

namespace pv {
namespace {

const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new test::OffscreenApplication("test_german_windows", PV_SCREEN_CONFIG));

// What German writes as English does: the program's name, the default student's name,
// names of games and things, units and abbreviations.
const std::set<std::string> kSameInGerman = {
    "OK", "Parvendal", "teacher", "Start", "Pizza", "Bowling", "Basketball", "Scanning", "Ann", "Cy",
    " ms", " s", " %", "%", "Joystick", "MMM yyyy"};

// Numbers, and times in hours, minutes and seconds ("4 min 10 s"), are written alike.
bool HasWords(const std::string& text) {
  static const QRegularExpression numbersAndUnits("^[-+0-9.,:% ]*((h|min|s|ms)\\b[-+0-9.,:% ]*)*$");
  return !numbersAndUnits.match(QString::fromStdString(text)).hasMatch();
}

// Every text of the window and its children that a person sees or hears, by where it is.
using Texts = std::map<std::string, std::string>;

void Add(Texts& texts, const QString& where, const QString& text) {
  if (!text.trimmed().isEmpty()) texts[where.toStdString()] = text.toStdString();
}

Texts TextsOf(QWidget* window) {
  Texts texts;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (!w->isVisible()) continue;
    const QString at = window->objectName() + "/" + w->objectName() + "<" + w->metaObject()->className() + ">";
    Add(texts, at + ".windowTitle", w->isWindow() ? w->windowTitle() : QString());
    Add(texts, at + ".toolTip", w->toolTip());
    Add(texts, at + ".accessibleName", w->accessibleName());
    Add(texts, at + ".accessibleDescription", w->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(w)) Add(texts, at + ".text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) Add(texts, at + ".text", button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) Add(texts, at + ".title", group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) Add(texts, at + ".placeholder", edit->placeholderText());
    if (auto* spin = qobject_cast<QSpinBox*>(w)) Add(texts, at + ".suffix", spin->suffix());
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) Add(texts, at + ".suffix", spin->suffix());
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) Add(texts, at + ".item" + QString::number(i), combo->itemText(i));
    }
    // The Voice page lists the spoken sentences as the delivered voice speaks them: English.
    if (auto* list = qobject_cast<QListWidget*>(w); list && list->objectName() != "ListSentences") {
      for (int i = 0; i < list->count(); ++i) Add(texts, at + ".item" + QString::number(i), list->item(i)->text());
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) Add(texts, at + ".tab" + QString::number(i), tabs->tabText(i));
    }
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        if (QTableWidgetItem* heading = table->horizontalHeaderItem(c)) Add(texts, at + ".heading" + QString::number(c), heading->text());
        for (int r = 0; r < table->rowCount(); ++r) {
          if (QTableWidgetItem* cell = table->item(r, c)) Add(texts, at + QString(".cell%1,%2").arg(r).arg(c), cell->text());
        }
      }
    }
  }
  return texts;
}

// The buttons whose caption is wider than the button: cut off in German, for one.
std::vector<std::string> CutOffCaptions(QWidget* window) {
  std::vector<std::string> cut;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!b->isVisible() || b->text().isEmpty()) continue;
    if (b->width() + 1 < b->sizeHint().width()) cut.push_back(b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"");
  }
  return cut;
}

const std::vector<StatisticsRecord> kRecords = {
    {"3/9/07 10:00 AM", "Lesson 7: Basketball", "0 Hours, 5 Minutes, 0 Seconds ", "20", "10", "", "3"},
    {"3/8/07 10:00 AM", "Lesson 4: Pinball - Stage 1", "0 Hours, 2 Minutes, 0 Seconds ", "6", "4", "2", ""},
    {"3/7/07 02:15 PM", "Lesson 3: Soccer", "0 Hours, 1 Minutes, 0 Seconds ", "9", "9", "1", ""},
    {"3/6/07 12:30 PM", "Lesson 3: Soccer", "0 Hours, 2 Minutes, 0 Seconds ", "8", "6", "2", "2"},
};

// One walk through the windows; what each view showed, by the view's name.
struct Walk {
  std::map<std::string, Texts> views;
  std::map<std::string, std::vector<std::string>> cutOff;
  std::vector<std::string> messages;

  void Look(const std::string& view, QWidget* window) {
    QCoreApplication::processEvents();
    views[view] = TextsOf(window);
    cutOff[view] = CutOffCaptions(window);
    if (const char* folder = std::getenv("PARVENDAL_SCREENSHOTS")) {
      window->grab().save(QDir(folder).filePath(QString::fromStdString(view) + ".png"));
    }
  }
};

void Click(QWidget* window, const char* name) {
  auto* button = window->findChild<QAbstractButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  ASSERT_TRUE(button->isVisible()) << name;
  button->click();
  QCoreApplication::processEvents();
}

Walk WalkTheWindows(const std::string& language) {
  test::Harness h;
  h.Touch("aobj_gong.wav");
  for (const char* student : {"teacher", "Ann", "Cy"}) {
    std::ofstream(h.folder / (std::string(student) + ".lgn"), std::ios::binary) << FormatStudentSettings(StudentSettings{5});
  }
  std::vector<std::string> table = TableHeading("Ann");
  for (const StatisticsRecord& r : kRecords) table.push_back(TableRow(r));
  std::ofstream(h.folder / "Ann.csv", std::ios::binary) << JoinCrlfLines(table);
  Walk walk;

  FormSplash splash(h.cx, {});
  splash.ShowAndActivate();
  walk.Look(language + "-main-menu", &splash);
  Click(&splash, "ImgButSplashStart");
  walk.Look(language + "-logon", &splash);
  Click(&splash, "CmdLogonBack");
  Click(&splash, "ImgSplashData");
  walk.Look(language + "-student-page", &splash);
  // The messages the student page gives: no name, the default student, nobody chosen.
  Click(&splash, "CmdButAddLogon");
  Click(&splash, "CmdDeleteLogon");
  Click(&splash, "CmdViewStudentData");
  auto* list = splash.findChild<QListWidget*>("ListLogon2");
  list->setCurrentRow(0);
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() == "Ann") list->setCurrentRow(i);
  }
  Click(&splash, "CmdProgress");
  QList<FormProgress*> progress = splash.findChildren<FormProgress*>();
  if (!progress.isEmpty()) {
    QElapsedTimer waited;
    waited.start();
    while (progress.back()->Reading() && waited.elapsed() < 60'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    auto* tabs = progress.back()->findChild<QTabWidget*>();
    for (int i = 0; tabs && i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      walk.Look(language + "-progress-" + std::to_string(i), progress.back());
    }
    progress.back()->close();
  }

  FormSegList selection(h.cx, {});
  selection.ShowAndActivate();
  walk.Look(language + "-activities", &selection);
  Click(&selection, "CmdSegmentStart");  // nothing chosen
  Click(&selection, "CmdStages");
  walk.Look(language + "-stages", &selection);

  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  walk.Look(language + "-options", &options);
  const char* pages[] = {"CmdVisualPrompt", "CmdAudio",       "CmdMusic",        "CmdSwitchImage", "CmdReward",
                         "CmdSpeed",        "CmdSwitchInputs", "CmdSwitchCheck", "CmdPresentation", "CmdGoals",   "CmdVoice"};
  for (const char* page : pages) {
    Click(&options, page);
    if (std::string(page) == "CmdGoals") Click(&options, "CmdAddGoal");
    walk.Look(language + "-options-" + page, &options);
    for (QPushButton* done : options.findChildren<QPushButton*>()) {
      if (done->isVisible() && (done->objectName().endsWith("Done") || done->objectName() == "Command1")) {
        done->click();
        break;
      }
    }
    QCoreApplication::processEvents();
  }
  // The activity window's buttons and labels, as the core's controls caption them.
  StagePresenter presenter{h.clock};
  h.cx.platform.presenter = &presenter;
  MainForm activity(h.cx, presenter, {}, [](Context&) {});
  activity.ControlsChanged();
  Texts& captions = walk.views[language + "-activity-window"];
  for (const char* name : {"CmdNext", "CmdQuit", "LabLitRemainLeft", "LabLitRemainRight"}) {
    auto* button = activity.findChild<QAbstractButton*>(name);
    auto* label = activity.findChild<QLabel*>(name);
    if (!button && !label) {
      ADD_FAILURE() << name << " is not in the activity window";
      continue;
    }
    Add(captions, QString(name), button ? button->text() : label->text());
    // The caption fits the control's place (the places are the core's, for every language).
    const QWidget* w = button ? static_cast<QWidget*>(button) : label;
    const QString text = button ? button->text() : label->text();
    if (w->fontMetrics().horizontalAdvance(text) > w->width()) walk.cutOff[language + "-activity-window"].push_back(name);
  }
  walk.cutOff.try_emplace(language + "-activity-window");
  walk.messages = h.dialogs.messages;
  return walk;
}

// The message box's own buttons, as the desktop shows them.
std::vector<std::string> MessageBoxButtons() {
  std::vector<std::string> captions;
  QTimer::singleShot(0, [&captions] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        for (QAbstractButton* b : box->buttons()) captions.push_back(b->text().toStdString());
        box->reject();
      }
    }
  });
  test::Harness h;
  DesktopDialogs dialogs(h.presenter);
  dialogs.AskOkCancel("?", "");
  return captions;
}

TEST(GermanWindows, EveryTextOfEveryWindowAndMessageIsTranslated) {
  const Walk english = WalkTheWindows("en");
  const std::vector<std::string> englishButtons = MessageBoxButtons();
  const char* programFolder = std::getenv("PARVENDAL_PROGRAM_DIR");
  ASSERT_NE(programFolder, nullptr);
  ASSERT_TRUE(UseLanguage("de", programFolder)) << "no German translation in " << programFolder << "/translations";
  const Walk german = WalkTheWindows("de");

  ASSERT_EQ(english.views.size(), german.views.size());
  std::size_t compared = 0;
  for (const auto& [view, texts] : english.views) {
    const Texts& translated = german.views.at("de" + view.substr(2));
    for (const auto& [where, text] : texts) {
      const auto it = translated.find(where);
      if (it == translated.end()) continue;  // not shown in German (a hidden page's control)
      ++compared;
      if (it->second == text && HasWords(text) && !kSameInGerman.contains(text)) {
        ADD_FAILURE() << view << ": " << where << " is still \"" << text << "\"";
      }
    }
    EXPECT_EQ(german.cutOff.at("de" + view.substr(2)), std::vector<std::string>()) << view << ": captions cut off";
  }
  EXPECT_GT(compared, 400u) << "the walk saw the windows";

  ASSERT_EQ(english.messages.size(), german.messages.size());
  EXPECT_GE(english.messages.size(), 4u);
  for (std::size_t i = 0; i < english.messages.size(); ++i) {
    EXPECT_NE(german.messages[i], english.messages[i]) << english.messages[i];
  }
  const std::vector<std::string> germanButtons = MessageBoxButtons();
  EXPECT_EQ(englishButtons, (std::vector<std::string>{"OK", "Cancel"}));
  EXPECT_EQ(germanButtons, (std::vector<std::string>{"OK", "Abbrechen"}));
}

}  // namespace
}  // namespace pv
