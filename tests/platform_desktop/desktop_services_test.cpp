// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services other than the stage: clock, random numbers, screen, message
// boxes and opening files.

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <thread>

#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/standard_error_log.h"
#include "support/fakes.h"

namespace pv {
namespace {

TEST(DesktopClock, ReadsTheTimeOfDayAndAClockThatOnlyGoesOn) {
  DesktopClock clock;
  const double qtNow = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
  const double now = clock.SecondsSinceMidnight();
  ASSERT_GE(now, 0.0);
  ASSERT_LT(now, 86400.0);
  // Within a second of Qt's reading (or on either side of midnight).
  EXPECT_LT(std::min(std::abs(now - qtNow), 86400.0 - std::abs(now - qtNow)), 1.0);

  const double before = clock.MonotonicSeconds();
  clock.Sleep(0.01);
  EXPECT_GE(clock.MonotonicSeconds() - before, 0.01);
}

// The wait for a press gives the processor away in slices; an input that comes during a
// slice is let run at once, not at the slice's end.
TEST(DesktopEventPump, AnEventThatComesDuringAWaitRunsInIt) {
  DesktopPlatform platform;
  Platform services;
  platform.Install(services);
  QObject receiver;
  bool delivered = false;
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    QMetaObject::invokeMethod(&receiver, [&] { delivered = true; }, Qt::QueuedConnection);
  });
  for (int i = 0; i < 100 && !delivered; ++i) ASSERT_TRUE(services.events->WaitForEvents(1.0));
  other.join();
  EXPECT_TRUE(delivered);
}

TEST(DesktopRandom, GivesVaryingNumbersInTheUnitInterval) {
  DesktopRandom random;
  std::set<double> seen;
  for (int i = 0; i < 1000; ++i) {
    const double v = random.Next();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    seen.insert(v);
  }
  EXPECT_GT(seen.size(), 990u);
}

TEST(DesktopScreen, SizeIsInDeviceIndependentPixels) {
  DesktopScreen screen;
  const ScreenSize size = screen.Size();
  // The test screen (screen_1024x768.json).
  EXPECT_EQ(size.width, 1024);
  EXPECT_EQ(size.height, 768);
}

// Answers the next message box with the given button and records what it showed.
struct BoxAnswer {
  QMessageBox::StandardButton press;
  QString title, text;
  bool hadCancel = false;
  qreal points = 0;  // of the text

  void Arm() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      hadCancel = box->button(QMessageBox::Cancel) != nullptr;
      points = box->findChild<QLabel*>("qt_msgbox_label")->font().pointSizeF();
      box->button(press)->click();
    });
  }
};

TEST(DesktopDialogs, MessageBoxesShowTheTextAndAnswerAsClicked) {
  test::FakePresenter presenter;
  DesktopDialogs dialogs(presenter);
  struct Case {
    bool ask;
    QMessageBox::StandardButton press;
    std::string title;
    QString expectedTitle;
    bool expectedAnswer;
  };
  const Case cases[] = {
      {false, QMessageBox::Ok, "", "Parvendal", true},
      {true, QMessageBox::Ok, "Parvendal", "Parvendal", true},
      {true, QMessageBox::Cancel, "", "Parvendal", false},
  };
  for (const Case& c : cases) {
    BoxAnswer answer{c.press, {}, {}};
    answer.Arm();
    bool result = true;
    if (c.ask) {
      result = dialogs.AskOkCancel("Remove the student?", c.title);
    } else {
      dialogs.ShowMessage("Remove the student?", c.title);
    }
    EXPECT_EQ(answer.title, c.expectedTitle);
    EXPECT_EQ(answer.text, "Remove the student?");
    EXPECT_EQ(answer.hadCancel, c.ask);
    EXPECT_EQ(result, c.expectedAnswer);
  }
  // The stage is brought up to date before the box blocks the program.
  EXPECT_EQ(presenter.flushes, 3);
}

// A desktop may give messages a smaller font of their own; the teacher reads them at the
// size of the window they come from.
TEST(DesktopDialogs, AMessageIsWrittenAtTheSizeOfTheWindowItComesFrom) {
  test::FakePresenter presenter;
  DesktopDialogs dialogs(presenter);
  const QFont everyday = QApplication::font();
  QFont small = everyday;
  small.setPointSizeF(everyday.pointSizeF() * 0.7);
  QApplication::setFont(small, "QMessageBox");

  BoxAnswer answer{QMessageBox::Ok, {}, {}};
  answer.Arm();
  dialogs.ShowMessage("No window is active.", "");
  EXPECT_EQ(answer.points, everyday.pointSizeF());

  QWidget window;
  QFont large = everyday;
  large.setPointSizeF(everyday.pointSizeF() * 1.5);
  window.setFont(large);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  answer.Arm();
  dialogs.ShowMessage("From the window.", "");
  EXPECT_EQ(answer.points, large.pointSizeF());
  QApplication::setFont(everyday, "QMessageBox");
}

class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }
};

TEST(DesktopShell, OpensAFileAsAFileUrlNeverAsACommand) {
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler("file", &recorder, "Open");
  DesktopShell shell;
  const std::string name = "Anna; rm -rf $HOME.csv";
  EXPECT_TRUE(shell.OpenFile(name));
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(recorder.opened.size(), 1u);
  const QUrl& url = recorder.opened[0];
  EXPECT_TRUE(url.isLocalFile());
  EXPECT_EQ(url.toLocalFile().toStdString(), (std::filesystem::current_path() / name).string());
}

TEST(DesktopPlatform, InstallsEveryServiceButAudioAndTheView) {
  DesktopPlatform desktop;
  Platform platform;
  const Platform quiet;
  desktop.Install(platform);
  EXPECT_NE(platform.clock, quiet.clock);
  EXPECT_NE(platform.events, quiet.events);
  EXPECT_EQ(platform.presenter, &desktop.presenter());
  EXPECT_NE(platform.dialogs, quiet.dialogs);
  EXPECT_NE(platform.shell, quiet.shell);
  EXPECT_NE(platform.screen, quiet.screen);
  EXPECT_NE(platform.pictures, quiet.pictures);
  EXPECT_NE(platform.random, quiet.random);
  EXPECT_NE(platform.locks, quiet.locks);
  EXPECT_EQ(platform.log, &DesktopLog());
  EXPECT_EQ(platform.audio, quiet.audio) << "the program gives the audio itself";
  EXPECT_EQ(platform.view, quiet.view) << "the activity window gives itself";
  EXPECT_EQ(platform.delays, quiet.delays);
}

}  // namespace
}  // namespace pv

#include "desktop_services_test.moc"
