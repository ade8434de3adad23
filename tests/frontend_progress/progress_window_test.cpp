// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window as the teacher reaches it from the student page: for a student with
// records, one without, and one whose table is damaged; it never writes a student's file.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QImage>
#include <QTest>
#include <QtCharts/QChartView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include "base/text_lines.h"
#include "frontend/progress/form_progress.h"
#include "frontend/form_splash.h"
#include "runtime/press_log_format.h"
#include "runtime/statistics_records.h"
#include "students/goals_file.h"
#include "students/student_settings.h"
#include "support/harness.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

// Ann played Lessons 3, 4 and 7; Cy has no table; Dee's table was cut off and edited.
const std::vector<StatisticsRecord> kAnnsRecords = {
    {"3/9/07 10:00 AM", "Lesson 7: Basketball", "0 Hours, 5 Minutes, 0 Seconds ", "20", "10", "", "3"},
    {"3/8/07 10:00 AM", "Lesson 4: Pinball - Stage 1", "0 Hours, 2 Minutes, 0 Seconds ", "6", "4", "2", ""},
    {"3/7/07 02:15 PM", "Lesson 3: Soccer", "0 Hours, 1 Minutes, 0 Seconds ", "9", "9", "1", ""},
    {"3/6/07 12:30 PM", "Lesson 3: Soccer", "0 Hours, 2 Minutes, 0 Seconds ", "8", "6", "2", "2"},
    {"3/5/07 12:05 AM", "Lesson 3: Soccer", "1 Hours, 0 Minutes, 0 Seconds ", "30", "30", "10", "10"},
};

std::string Table(const std::string& student, const std::vector<StatisticsRecord>& records) {
  std::vector<std::string> lines = TableHeading(student);
  for (const StatisticsRecord& r : records) lines.push_back(TableRow(r));
  return JoinCrlfLines(lines);
}

struct ProgressWindow : ::testing::Test {
  ProgressWindow() {
    h.Touch("aobj_gong.wav");
    for (const char* student : {"teacher", "Ann", "Cy", "Dee"}) Write(std::string(student) + ".lgn", FormatStudentSettings(StudentSettings{5}));
    Write("Ann.csv", Table("Ann", kAnnsRecords));
    Write("Dee.csv", Table("Dee", {kAnnsRecords[2], kAnnsRecords[3]}) + "\"3/4/07 09:00 AM\",\"Lesson 3: Soccer\",\"0 Ho");
    splash.ShowAndActivate();
    QTest::mouseClick(Find<QPushButton>("ImgSplashData"), Qt::LeftButton);
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(h.folder / name, std::ios::binary) << bytes;
  }
  template <class T>
  T* Find(const char* name, QObject* in = nullptr) {
    T* widget = (in ? in : &splash)->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  void Highlight(const std::string& student) {
    auto* list = Find<QListWidget>("ListLogon2");
    const QRect entry = list->visualItemRect(list->findItems(QString::fromStdString(student), Qt::MatchExactly).value(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
  }
  // Clicks "Progress"; the window it opened once it has read the table, or none.
  FormProgress* OpenProgress() {
    QTest::mouseClick(Find<QPushButton>("CmdProgress"), Qt::LeftButton);
    QCoreApplication::processEvents();
    const QList<FormProgress*> windows = splash.findChildren<FormProgress*>();
    if (windows.isEmpty()) return nullptr;
    FormProgress* window = windows.back();
    QElapsedTimer waited;
    waited.start();
    while (window->Reading() && waited.elapsed() < 60'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(window->Reading());
    return window;
  }
  std::map<std::string, std::pair<std::string, fs::file_time_type>> Files() const {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& e : fs::directory_iterator(h.folder)) {
      files[e.path().filename().string()] = {h.Read(e.path().filename().string()), fs::last_write_time(e.path())};
    }
    return files;
  }

  test::Harness h;
  FormSplash splash{h.cx, {}};
};

TEST_F(ProgressWindow, FollowsTheSelectionRulesOfTheButtonsBesideIt) {
  EXPECT_EQ(OpenProgress(), nullptr);
  EXPECT_EQ(h.dialogs.messages.back(), "Please select a student");
  Highlight("teacher");
  EXPECT_EQ(OpenProgress(), nullptr);
  EXPECT_EQ(h.dialogs.messages.back(), "Data is not gathered for the 'teacher' logon");
  Highlight("Ann");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->Report().student, "Ann");
}

TEST_F(ProgressWindow, ShowsEveryActivityWithItsChartSummaryAndTheLessons) {
  const auto before = Files();
  Highlight("Ann");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Find<QLabel>("LabProgressHeading", window)->text().toStdString(), "Progress of Ann");
  EXPECT_EQ(Find<QLabel>("LabProgressPeriod", window)->text().toStdString(), "From 3/5/07 to 3/9/07: 5 sessions in 3 lessons.");
  EXPECT_FALSE(Find<QLabel>("LabProgressNote", window)->isVisible());

  auto* list = Find<QListWidget>("ListProgressActivities", window);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text().toStdString(), "Lesson 3: Soccer, 3 sessions");
  EXPECT_EQ(list->item(1)->text().toStdString(), "Lesson 4: Pinball - Stage 1, 1 session");
  EXPECT_EQ(list->item(2)->text().toStdString(), "Lesson 7: Basketball, 1 session");
  EXPECT_TRUE(list->hasFocus());

  // Soccer: 60 presses, 20 inappropriate, in an hour; 14, 4 in two minutes; 18, 1 in one:
  // 67 appropriate presses in 63 minutes, 25 of 92 inappropriate.
  auto* chart = Find<QChartView>("ChartProgress", window);
  EXPECT_EQ(chart->chart()->title().toStdString(), "Soccer (Lesson 3)");
  EXPECT_EQ(chart->accessibleName().toStdString(), "Chart of Soccer (Lesson 3)");
  const std::string words =
      "Soccer (Lesson 3): 3 sessions from 3/5/07 to 3/7/07, 1 h 03 min in all, 47 Step presses and 45 Select "
      "presses. Appropriate presses a minute over the 3 sessions: 1.1 (Step 0.7, Select 0.7 presses a minute). "
      "Inappropriate presses over the 3 sessions: 27 % of all presses.";
  EXPECT_EQ(chart->accessibleDescription().toStdString(), words);
  EXPECT_EQ(Find<QLabel>("LabChartSummary", window)->text().toStdString(), words);

  // The keyboard moves to the next activity; in stage 1 of Lesson 4 the disabled switch's
  // presses come on top of the switches' own: 12 presses, 2 inappropriate, in two minutes.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(chart->chart()->title().toStdString(), "Pinball - Stage 1 (Lesson 4)");
  EXPECT_NE(Find<QLabel>("LabChartSummary", window)->text().indexOf("8 Step presses and 4 Select presses. Appropriate "
                                                                    "presses a minute: 5.0 (Step 4.0, Select 2.0 "
                                                                    "presses a minute). Inappropriate presses: 17 %"), -1)
      << Find<QLabel>("LabChartSummary", window)->text().toStdString();

  auto* summary = Find<QTableWidget>("TableProgressSummary", window);
  ASSERT_EQ(summary->rowCount(), 3);
  const std::vector<std::string> soccer = {"Soccer", "Lesson 3", "3",   "3/5/07", "3/7/07", "1 h 03 min", "47",
                                           "45",     "25",       "1.1", "1.1",    "27 %",   "27 %"};
  ASSERT_EQ(summary->columnCount(), static_cast<int>(soccer.size()));
  for (int c = 0; c < summary->columnCount(); ++c) EXPECT_EQ(summary->item(0, c)->text().toStdString(), soccer[c]) << c;
  auto* lessons = Find<QTableWidget>("TableProgressLessons", window);
  ASSERT_EQ(lessons->rowCount(), 3);
  const std::vector<std::string> lesson7 = {"Lesson 7", "1", "1", "3/9/07"};
  for (int c = 0; c < lessons->columnCount(); ++c) EXPECT_EQ(lessons->item(2, c)->text().toStdString(), lesson7[c]) << c;

  window->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(Files(), before) << "the window only reads";
}

TEST_F(ProgressWindow, AStudentWithoutRecordsIsToldSo) {
  for (const std::string& table : {std::string(), Table("Cy", {})}) {
    if (!table.empty()) Write("Cy.csv", table);
    Highlight("Cy");
    FormProgress* window = OpenProgress();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Find<QLabel>("LabProgressPeriod", window)->text().toStdString(), "No records yet for Cy");
    EXPECT_FALSE(Find<QTabWidget>("TabsProgress", window)->isVisible());
    window->close();
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(ProgressWindow, ADamagedTableShowsWhatItHoldsAndSaysWhatWasLeftOut) {
  Highlight("Dee");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  auto* note = Find<QLabel>("LabProgressNote", window);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text().toStdString(), "One row of the table could not be read and is left out; it is line 7: it is cut off inside a quoted field.");
  EXPECT_EQ(Find<QListWidget>("ListProgressActivities", window)->count(), 1);
  EXPECT_EQ(Find<QLabel>("LabProgressPeriod", window)->text().toStdString(), "From 3/6/07 to 3/7/07: 2 sessions in 1 lesson.");
  EXPECT_TRUE(h.dialogs.messages.empty());
}

// What pdfinfo says the file's number of pages is; -1 when it cannot read the file.
int PdfPages(const fs::path& pdf) {
  const std::string command = std::string(PV_PDFINFO) + " '" + pdf.string() + "' 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return -1;
  char line[512];
  int pages = -1;
  while (fgets(line, sizeof line, out)) std::sscanf(line, "Pages: %d", &pages);
  return pclose(out) == 0 ? pages : -1;
}

// The text of one page of a PDF, as pdftotext (poppler, beside pdfinfo) gives it.
std::string PdfText(const fs::path& pdf, int page) {
  const std::string tool = (fs::path(PV_PDFINFO).parent_path() / "pdftotext").string();
  const std::string command = tool + " -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                              pdf.string() + "' - 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return {};
  std::string text;
  char buffer[4096];
  while (const std::size_t n = fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
  pclose(out);
  return text;
}

TEST_F(ProgressWindow, SavesAReportOfAFirstPageAndOnePageALessonAndALargeChartPicture) {
  ASSERT_STRNE(PV_PDFINFO, "") << "pdfinfo (poppler-utils) is missing";
  Highlight("Ann");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  std::vector<std::string> offered;
  fs::path chosen = h.folder / "report.pdf";
  window->ChooseFilesWith([&](const QString&, const QString& path, const QString&) {
    offered.push_back(path.toStdString());
    return QString::fromStdString(chosen.string());
  });

  QTest::mouseClick(Find<QPushButton>("CmdProgressPdf", window), Qt::LeftButton);
  EXPECT_EQ(offered.back(), (h.folder / "Ann progress.pdf").string()) << "offered in the students' folder";
  EXPECT_EQ(PdfPages(chosen), 4) << "the first page, then Lessons 3, 4 and 7";

  chosen = h.folder / "chart";  // the extension is added
  QTest::keyClick(Find<QListWidget>("ListProgressActivities", window), Qt::Key_Down);
  QTest::mouseClick(Find<QPushButton>("CmdProgressPicture", window), Qt::LeftButton);
  EXPECT_EQ(offered.back(), (h.folder / "Ann - Pinball - Stage 1.png").string());
  const QImage picture(QString::fromStdString((h.folder / "chart.png").string()));
  EXPECT_GE(picture.width(), 1600);
  EXPECT_GE(picture.height(), 1000);
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(ProgressWindow, AnExistingFileIsReplacedOnlyAfterAsking) {
  Write("mine.pdf", "keep me");
  Highlight("Ann");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  window->ChooseFilesWith([&](const QString&, const QString&, const QString&) {
    return QString::fromStdString((h.folder / "mine.pdf").string());
  });
  h.dialogs.answers = {false};
  QTest::mouseClick(Find<QPushButton>("CmdProgressPdf", window), Qt::LeftButton);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0], "The file \"mine.pdf\" exists already. Do you want to replace it?");
  EXPECT_EQ(h.Read("mine.pdf"), "keep me");

  h.dialogs.answers = {true};
  QTest::mouseClick(Find<QPushButton>("CmdProgressPdf", window), Qt::LeftButton);
  EXPECT_EQ(h.dialogs.messages.size(), 2u);
  EXPECT_EQ(h.Read("mine.pdf").substr(0, 5), "%PDF-");

  // A folder that cannot be written is told, and nothing else changes.
  window->ChooseFilesWith([&](const QString&, const QString&, const QString&) {
    return QString::fromStdString((h.folder / "no such folder" / "x.pdf").string());
  });
  QTest::mouseClick(Find<QPushButton>("CmdProgressPdf", window), Qt::LeftButton);
  ASSERT_EQ(h.dialogs.messages.size(), 3u);
  EXPECT_EQ(h.dialogs.messages[2].rfind("The report could not be saved as \"", 0), 0u) << h.dialogs.messages[2];
}

TEST_F(ProgressWindow, NothingToSaveWithoutRecords) {
  Highlight("Cy");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Find<QPushButton>("CmdProgressPdf", window)->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("CmdProgressPicture", window)->isEnabled());
}

TEST_F(ProgressWindow, ThePeriodChosenRulesTheChartsTablesReportAndSavedSummary) {
  Highlight("Ann");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  auto* from = Find<QDateEdit>("DateProgressFrom", window);
  auto* to = Find<QDateEdit>("DateProgressTo", window);
  EXPECT_EQ(from->date(), QDate(2007, 3, 5));
  EXPECT_EQ(to->date(), QDate(2007, 3, 9));
  auto* period = Find<QLabel>("LabProgressPeriod", window);
  auto* list = Find<QListWidget>("ListProgressActivities", window);

  from->setDate(QDate(2007, 3, 6));
  EXPECT_EQ(period->text().toStdString(), "From 3/6/07 to 3/9/07 (the period chosen): 4 sessions in 3 lessons.");
  EXPECT_EQ(list->item(0)->text().toStdString(), "Lesson 3: Soccer, 2 sessions");
  to->setDate(QDate(2007, 3, 7));
  EXPECT_EQ(period->text().toStdString(), "From 3/6/07 to 3/7/07 (the period chosen): 2 sessions in 1 lesson.");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(Find<QTableWidget>("TableProgressSummary", window)->rowCount(), 1);
  EXPECT_EQ(Find<QTableWidget>("TableProgressLessons", window)->rowCount(), 1);

  fs::path chosen = h.folder / "term.pdf";
  window->ChooseFilesWith([&](const QString&, const QString&, const QString&) { return QString::fromStdString(chosen.string()); });
  QTest::mouseClick(Find<QPushButton>("CmdProgressPdf", window), Qt::LeftButton);
  EXPECT_EQ(PdfPages(chosen), 2) << "the first page and Lesson 3's";
  chosen = h.folder / "term";
  QTest::mouseClick(Find<QPushButton>("CmdProgressSummaryTable", window), Qt::LeftButton);
  const std::string saved = h.Read("term.csv");
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 2) << saved;
  EXPECT_NE(saved.find("\"Ann\",\"2007-03-06\",\"2007-03-07\",\"Soccer\",\"Lesson 3\",\"2\","), std::string::npos) << saved;

  // A first day after the last takes the last along.
  from->setDate(QDate(2007, 3, 9));
  EXPECT_EQ(to->date(), QDate(2007, 3, 9));
  EXPECT_EQ(period->text().toStdString(), "On 3/9/07 (the period chosen): 1 session in 1 lesson.");
  QTest::mouseClick(Find<QPushButton>("CmdProgressAllDates", window), Qt::LeftButton);
  EXPECT_EQ(period->text().toStdString(), "From 3/5/07 to 3/9/07: 5 sessions in 3 lessons.");
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(ProgressWindow, ADaysSessionsAsOnePointAndTheSwitchesApart) {
  Write("Eve.lgn", FormatStudentSettings(StudentSettings{5}));
  Write("Eve.csv", Table("Eve", {
                                    {"3/8/07 02:00 PM", "Lesson 3: Soccer", "0 Hours, 2 Minutes, 0 Seconds ", "4", "2", "", ""},
                                    {"3/8/07 10:00 AM", "Lesson 3: Soccer", "0 Hours, 1 Minutes, 0 Seconds ", "3", "3", "1", ""},
                                    {"3/7/07 10:00 AM", "Lesson 3: Soccer", "0 Hours, 1 Minutes, 0 Seconds ", "5", "1", "", ""},
                                }));
  splash.ShowAndActivate();
  QTest::mouseClick(Find<QPushButton>("ImgSplashData"), Qt::LeftButton);
  Highlight("Eve");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  auto* chart = Find<QChartView>("ChartProgress", window);
  const auto firstLine = [&] { return static_cast<QLineSeries*>(chart->chart()->series().at(0)); };
  ASSERT_EQ(firstLine()->count(), 3);
  EXPECT_EQ(firstLine()->name().toStdString(), "Appropriate presses a minute");
  QTest::mouseClick(Find<QCheckBox>("CheckProgressDays", window), Qt::LeftButton);
  ASSERT_EQ(firstLine()->count(), 2) << "one point a day";
  // 8 March: 12 presses, 1 inappropriate, in 3 minutes.
  EXPECT_NEAR(firstLine()->at(1).y(), 11.0 / 3, 1e-9);
  EXPECT_EQ(Find<QListWidget>("ListProgressActivities", window)->item(0)->text().toStdString(), "Lesson 3: Soccer, 3 sessions");

  Find<QComboBox>("ComboProgressChart", window)->setCurrentIndex(1);
  ASSERT_EQ(chart->chart()->series().size(), 4);
  EXPECT_EQ(chart->chart()->series().at(0)->name().toStdString(), "Step presses a minute");
  EXPECT_EQ(chart->chart()->series().at(2)->name().toStdString(), "Select presses a minute");
  // 8 March: 7 Step and 5 Select presses in 3 minutes.
  EXPECT_NEAR(firstLine()->at(1).y(), 7.0 / 3, 1e-9);
  EXPECT_NEAR(static_cast<QLineSeries*>(chart->chart()->series().at(2))->at(1).y(), 5.0 / 3, 1e-9);
}

PressLogLine Logged(int day, int h, int m, int s, SwitchSide side, long long latencyMs, bool prompted) {
  PressLogLine l;
  l.year = 2007;
  l.month = 3;
  l.day = day;
  l.msOfDay = ((h * 60LL + m) * 60 + s) * 1000;
  l.activity = "Lesson 3: Soccer";
  l.segment = 6;
  l.side = side;
  l.latencyMs = latencyMs;
  l.prompt = {prompted, false};
  l.input = side == SwitchSide::Step ? "key:Space" : "key:Enter";
  return l;
}

TEST_F(ProgressWindow, ThePressLogAndTheGoalsStandBesideTheCounts) {
  // Soccer's sessions of 3/6 and 3/7 are logged (the one of 3/5 came before the log), and a
  // line cut off by a crash follows them. Lesson 3's goal: half the presses without a
  // prompt, on 2 sessions running.
  using S = SwitchSide;
  Write("Ann.presses.csv", PressLogHeading() +
                               PressLogLines({Logged(6, 12, 29, 0, S::Step, 2000, false), Logged(6, 12, 29, 30, S::Select, 4000, true),
                                              Logged(7, 14, 14, 30, S::Step, 1000, false),
                                              Logged(7, 14, 14, 40, S::Select, 3000, false)}) +
                               "2007-03-07,14:14:50.000,Lesson 3: Soc");
  Goal goal;
  goal.lesson = 3;
  goal.unpromptedPercent = 50;
  goal.sessionsRunning = 2;
  Write("Ann.goals", FormatGoalsFile({goal}));
  const auto before = Files();
  Highlight("Ann");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Find<QLabel>("LabProgressPeriod", window)->text().toStdString(),
            "From 3/5/07 to 3/9/07: 5 sessions in 3 lessons. Presses logged from 3/6/07 on: the share without a prompt "
            "and the time to press are shown from then; earlier sessions show their counts only.");
  EXPECT_EQ(Find<QLabel>("LabProgressNote", window)->text().toStdString(),
            "One line of the press log could not be read and is left out; it is line 6: it is cut off.");
  const std::string goalLine =
      "Lesson 3: at least 50 % without a prompt, on 2 sessions running: goal met on 3/7/07 (2 sessions running).";
  const std::string words = Find<QLabel>("LabChartSummary", window)->text().toStdString();
  EXPECT_TRUE(words.ends_with("of all presses.")) << words;
  EXPECT_EQ(Find<QLabel>("LabLessonGoals", window)->text().toStdString(),
            "Lesson 3: at least 50 % without a prompt, on 2 sessions running: goal met on 3/7/07 (2 sessions running).");

  // The chart of the evidence: each switch's share without a prompt for the two sessions
  // logged (none for the one before the log), and the goal's line at 50 %.
  auto* kinds = Find<QComboBox>("ComboProgressChart", window);
  kinds->setCurrentIndex(2);
  EXPECT_EQ(kinds->currentText(), "Without a prompt, time to press");
  std::map<std::string, std::vector<double>> values;
  for (QAbstractSeries* series : Find<QChartView>("ChartProgress", window)->chart()->series()) {
    auto* line = qobject_cast<QLineSeries*>(series);
    if (!line || qobject_cast<QScatterSeries*>(series)) continue;
    for (const QPointF& p : line->points()) values[line->name().toStdString()].push_back(p.y());
  }
  EXPECT_EQ(values["Step %"], (std::vector<double>{100, 100}));
  EXPECT_EQ(values["Select %"], (std::vector<double>{0, 100}));
  EXPECT_EQ(values["Goal %"], (std::vector<double>{50, 50}));
  EXPECT_EQ(values["Step s"], (std::vector<double>{2, 1}));
  EXPECT_EQ(values["Select s"], (std::vector<double>{4, 3}));
  EXPECT_EQ(Find<QLabel>("LabChartSummary", window)->text().toStdString(),
            "Without a prompt: 50 % in the first of 2 sessions logged, 100 % in the last. Median time to press: 3.0 s, "
            "then 2.0 s.\n" + goalLine);
  if (const char* shot = std::getenv("PV_SHOT_DIR")) window->grab().save(QString(shot) + "/progress_evidence.png");

  // The period chosen rules the evidence too: from 3/7/07 on, one session logged, and the
  // goal not met yet.
  Find<QDateEdit>("DateProgressFrom", window)->setDate(QDate(2007, 3, 7));
  const std::string chosen = Find<QLabel>("LabChartSummary", window)->text().toStdString();
  EXPECT_NE(chosen.find("Without a prompt in the session logged: 100 %. Median time to press: 2.0 s."), std::string::npos)
      << chosen;
  EXPECT_NE(chosen.find("goal not met yet (1 of 2 sessions running)"), std::string::npos) << chosen;

  window->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(Files(), before) << "the window only reads";
}

TEST_F(ProgressWindow, InThePrintedReportAnActivityWithItsPressLogHasRoomForItsThreeCharts) {
  // Three activities of Lesson 4, each played on four days; the press log holds Pinball's
  // presses of 3/8/07 (the session ended 10:00, two minutes long).
  std::vector<StatisticsRecord> records;
  for (int day = 8; day >= 5; --day) {
    for (const char* title : {"Lesson 4: Pinball - Stage 1", "Lesson 4: Pinball - Stage 2", "Lesson 4: Alligator Game - Stage 1"}) {
      records.push_back({"3/" + std::to_string(day) + "/07 10:00 AM", title, "0 Hours, 2 Minutes, 0 Seconds ", "6", "4", "2", ""});
    }
  }
  Write("Ann.csv", Table("Ann", records));
  std::vector<PressLogLine> presses;
  for (int s = 0; s < 60; s += 10) {
    PressLogLine l = Logged(8, 9, 59, s, s % 20 == 0 ? SwitchSide::Step : SwitchSide::Select, 1500, s % 30 == 0);
    l.activity = "Lesson 4: Pinball - Stage 1";
    presses.push_back(l);
  }
  Write("Ann.presses.csv", PressLogHeading() + PressLogLines(presses));
  Highlight("Ann");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  const fs::path pdf = h.folder / "report.pdf";
  window->ChooseFilesWith([&](const QString&, const QString&, const QString&) { return QString::fromStdString(pdf.string()); });
  QTest::mouseClick(Find<QPushButton>("CmdProgressPdf", window), Qt::LeftButton);
  // The first page; Pinball's three charts with one more activity; the third activity.
  EXPECT_EQ(PdfPages(pdf), 3);
  const std::string page = PdfText(pdf, 2);
  if (const char* shot = std::getenv("PV_SHOT_DIR")) fs::copy_file(pdf, fs::path(shot) / "progress_logged.pdf", fs::copy_options::overwrite_existing);
  EXPECT_EQ(page.find("Alligator Game - Stage 1 (Lesson 4)") != std::string::npos &&
                page.find("Pinball - Stage 1 (Lesson 4)") != std::string::npos,
            true)
      << page;
  for (const char* title : {"Appropriate a minute", "Inappropriate (%)", "Presses a minute", "Without a prompt (%)",
                            "Time to press (s)"}) {
    EXPECT_NE(page.find(title), std::string::npos) << "the axis title \"" << title << "\" is whole in\n" << page;
  }
}

TEST_F(ProgressWindow, TheTeachersNameAndSchoolAreTypedOnceForEveryReport) {
  Highlight("Ann");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  auto* teacher = Find<QLineEdit>("EditProgressTeacher", window);
  EXPECT_TRUE(teacher->text().isEmpty());
  teacher->setFocus();
  QTest::keyClicks(teacher, "Mrs Ames");
  QTest::keyClick(teacher, Qt::Key_Tab);
  auto* school = Find<QLineEdit>("EditProgressSchool", window);
  QTest::keyClicks(school, "Hill School");
  window->close();  // before the school's field was left
  QCoreApplication::processEvents();
  EXPECT_EQ(h.Read("report_author.txt"), "Teacher: Mrs Ames\r\nSchool: Hill School\r\n");

  Highlight("Ann");
  FormProgress* again = OpenProgress();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Find<QLineEdit>("EditProgressTeacher", again)->text().toStdString(), "Mrs Ames");
  EXPECT_EQ(Find<QLineEdit>("EditProgressSchool", again)->text().toStdString(), "Hill School");
  const fs::path pdf = h.folder / "report.pdf";
  again->ChooseFilesWith([&](const QString&, const QString&, const QString&) { return QString::fromStdString(pdf.string()); });
  QTest::mouseClick(Find<QPushButton>("CmdProgressPdf", again), Qt::LeftButton);
  // The first page, as a reader sees it: who made it, the period, what the numbers mean.
  std::string firstPage = PdfText(pdf, 1);
  std::replace(firstPage.begin(), firstPage.end(), '\n', ' ');
  for (const char* words :
       {"Progress of Ann", "Teacher: Mrs Ames, Hill School", "From 3/5/07 to 3/9/07: 5 sessions",
        "What the numbers mean.", "Presses a minute are counted over the whole time of the sessions",
        "stage 1 of Lesson 4", "Lessons played", "Every activity", "Soccer"}) {
    EXPECT_NE(firstPage.find(words), std::string::npos) << words << " in: " << firstPage;
  }
}

TEST_F(ProgressWindow, RowsThatCanNoneBeReadAreToldSoNotAsNoRecords) {
  Write("Cy.csv", Table("Cy", {{"2026-13-07 12:30", "Lesson 3: Soccer", "0 Hours, 2 Minutes, 0 Seconds ", "4", "", "", ""},
                               {"3/7/26 12:30 PM", std::string(200'000, 'x'), "0 Hours, 2 Minutes, 0 Seconds ", "4", "", "", ""}}));
  Highlight("Cy");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Find<QLabel>("LabProgressPeriod", window)->text().toStdString(),
            "The table of Cy has 2 rows, but none of them could be read.");
  EXPECT_EQ(Find<QLabel>("LabProgressNote", window)->text().toStdString(),
            "2 rows of the table could not be read and are left out; the first is line 5: its date \"2026-13-07 12:30\" "
            "cannot be read.");
  EXPECT_FALSE(Find<QPushButton>("CmdProgressPdf", window)->isEnabled());
}

TEST_F(ProgressWindow, ALongTitleIsLeftOutAndTheWindowKeepsToTheScreen) {
  std::vector<StatisticsRecord> records = {kAnnsRecords[2], kAnnsRecords[3]};
  records.insert(records.begin() + 1, {"3/6/07 06:00 PM", std::string(200'000, 'y'), "0 Hours, 2 Minutes, 0 Seconds ", "8", "", "", ""});
  records.push_back({"3/5/07 06:00 PM", "Lesson 3: " + std::string(190, 'z'), "0 Hours, 2 Minutes, 0 Seconds ", "8", "", "", ""});
  Write("Ann.csv", Table("Ann", records));
  Highlight("Ann");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Find<QLabel>("LabProgressNote", window)->text().toStdString(),
            "One row of the table could not be read and is left out; it is line 6: its activity name is longer than "
            "200 characters.");
  auto* list = Find<QListWidget>("ListProgressActivities", window);
  ASSERT_EQ(list->count(), 2);
  list->setCurrentRow(1);
  QCoreApplication::processEvents();
  EXPECT_LE(window->frameGeometry().width(), 1024) << "a title of 200 characters does not widen the window";
  EXPECT_LE(list->width(), 300);
}

TEST_F(ProgressWindow, OpensATableOfAHundredThousandRows) {
  std::vector<std::string> lines = TableHeading("Ann");
  const char* const titles[] = {"Lesson 3: Soccer", "Lesson 5: Arcade", "Lesson 7: Basketball", "Level 6: Pizza"};
  for (int i = 99'999; i >= 0; --i) {
    const int day = i / 20;
    const std::string date = std::to_string(1 + day / 28 % 12) + "/" + std::to_string(1 + day % 28) + "/" +
                             std::to_string(10 + day / 336) + " 10:00 AM";
    lines.push_back(TableRow({date, titles[i % 4], "0 Hours, 2 Minutes, 0 Seconds ", std::to_string(1 + i % 9), "3", "1", ""}));
  }
  Write("Ann.csv", JoinCrlfLines(lines));
  Highlight("Ann");
  FormProgress* window = OpenProgress();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Report().progress.sessions, 100'000);
  EXPECT_EQ(Find<QLabel>("LabProgressPeriod", window)->text().toStdString(),
            "From 1/1/10 to 11/16/24: 100000 sessions in 4 lessons.");
  auto* list = Find<QListWidget>("ListProgressActivities", window);
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->item(0)->text().toStdString(), "Lesson 3: Soccer, 25000 sessions");
  auto* chart = Find<QChartView>("ChartProgress", window);
  ASSERT_FALSE(chart->chart()->series().isEmpty());
  EXPECT_GT(static_cast<QLineSeries*>(chart->chart()->series().at(0))->count(), 0);
  EXPECT_FALSE(chart->grab().isNull());
  EXPECT_TRUE(Find<QPushButton>("CmdProgressPdf", window)->isEnabled());
}

}  // namespace
}  // namespace pv
