// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on a display of its own (Xvfb), worked with real key presses and clicks
// (xdotool): a student whose Step switch is the key "1" and whose Select switch is a click of
// the left mouse button plays "Ball Falling - Dog Barking" (segment 3), and the statistics
// hold exactly the presses made. The test starts the display itself; it needs no other.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pv::ReadBytes;
using Clock = std::chrono::steady_clock;

class SwitchesUnderXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = folder_.path;
    runtime_ = data_ / "runtime";
    fs::create_directories(runtime_);
    fs::permissions(runtime_, fs::perms::owner_all);

    // A display number nobody uses: Xvfb picks one and says which on its standard output.
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb_.waitForStarted(10000)) << "Xvfb could not be started (tools/packages/base.txt)";
    for (int i = 0; i < 100 && !xvfb_.canReadLine(); ++i) xvfb_.waitForReadyRead(100);
    const QString display = ":" + QString::fromLatin1(xvfb_.readLine()).trimmed();
    ASSERT_GT(display.size(), 1) << "Xvfb named no display";
    qputenv("DISPLAY", display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime_.string()));
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    ASSERT_EQ(QProcess::execute("xdotool", {"version"}), 0) << "xdotool is missing (tools/packages/switch-tests.txt)";
  }

  void TearDown() override {
    if (program_.state() != QProcess::NotRunning) {
      program_.kill();
      program_.waitForFinished(5000);
    }
    app_.reset();
    xvfb_.terminate();
    xvfb_.waitForFinished(5000);
  }

  // The settings file: speed 2000, three repetitions, no music, the red switch picture for
  // Step and the blue one for Select, shown one second into every wait, no spoken prompts.
  void Student(const std::string& name) {
    std::ofstream(data_ / (name + ".lgn"), std::ios::binary) << " 2000 \r\n 3 \r\n 2 \r\n 2 \r\n 3 \r\n 1 \r\n 1 \r\n 2 \r\n 10 \r\n";
  }

  void StartProgram() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_AUDIODRIVER", "dummy");
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(PV_PROGRAM, {"--data-folder", QString::fromStdString(data_.string())});
    ASSERT_TRUE(program_.waitForStarted(10000));
  }

  static void Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    const bool done = xdotool.waitForFinished(10000);
    if (!done) xdotool.kill();
    ASSERT_TRUE(done && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0)
        << "xdotool " << arguments.join(' ').toStdString();
  }

  // Keys go to the program's window on the screen; with no window manager to give it the
  // focus, the test gives it. The program answers once it lets events run (it plays its
  // start-up gong to the end first): the screen then changes, and comes to rest.
  void KeysAndWaitForAnswer(const QStringList& keys) {
    const QImage before = Screen();
    Keys(keys);
    ASSERT_TRUE(Until([&] { return Screen() != before; })) << "no answer to " << keys.join(' ').toStdString();
    ASSERT_TRUE(WaitUntilStill());
  }
  static void Keys(const QStringList& keys) {
    Xdotool({"search", "--onlyvisible", "--classname", "parvendal", "windowfocus", "%@"});
    Xdotool(QStringList{"key", "--delay", "60"} + keys);
  }

  static bool Until(const std::function<bool()>& done, double timeoutSeconds = 20) {
    const auto end = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!done()) {
      if (Clock::now() > end) return false;
      QThread::msleep(20);
    }
    return true;
  }

  QImage Screen(const QRect& area = {}) const {
    const QImage whole = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return area.isNull() ? whole : whole.copy(area);
  }

  // Waits until the screen shows a window of the program and has stopped changing.
  bool WaitUntilStill(double stillSeconds = 0.6, double timeoutSeconds = 20) const {
    const auto end = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    QImage last = Screen();
    auto stillSince = Clock::now();
    while (Clock::now() < end) {
      QThread::msleep(50);
      const QImage now = Screen();
      if (now != last) {
        last = now;
        stillSince = Clock::now();
      } else if (Clock::now() - stillSince >= std::chrono::duration<double>(stillSeconds) && !IsBlank(now)) {
        return true;
      }
    }
    return false;
  }

  static bool IsBlank(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 16) {
      for (int x = 0; x < image.width(); x += 16) {
        if (image.pixel(x, y) != first) return false;
      }
    }
    return true;
  }

  // The Select switch's picture is on the stage: the activity waits for a press (it shows
  // the pictures of the switches it accepts, in the middle of their quarter, only then).
  bool SelectPictureShown() const {
    const QImage stage = Screen();
    const int x = stage.width() * 3 / 4, y = stage.height() / 4;
    return stage.pixel(x, y) != stage.pixel(stage.width() - 4, y);
  }

  // One press, once the activity waits for it; then the wait it ended is over (the picture
  // goes), and, unless it was the activity's last, the next wait has begun.
  void PressWhenWaited(const std::function<void()>& press, bool last = false) {
    ASSERT_TRUE(Until([&] { return SelectPictureShown(); })) << "the activity does not wait";
    press();
    ASSERT_TRUE(Until([&] { return !SelectPictureShown(); })) << "the press did not end the wait";
    if (!last) {
      ASSERT_TRUE(Until([&] { return SelectPictureShown(); })) << "no wait after the press";
    }
  }

  int argc_ = 1;
  char name_[32] = "test_app_switches_xvfb";
  char* argv_[2] = {name_, nullptr};
  pv::test::TempFolder folder_;
  fs::path data_, runtime_;
  QProcess xvfb_, program_;
  std::unique_ptr<QGuiApplication> app_;
};

TEST_F(SwitchesUnderXvfb, KeyOneAndAMouseClickPlaySegmentThreeAndTheRecordHoldsThePresses) {
  Student("teacher");
  Student("Sam");
  std::ofstream(data_ / "Sam.switches", std::ios::binary) << "[switches]\nstep = key 1\nselect = mouse left\n";
  StartProgram();
  ASSERT_TRUE(WaitUntilStill()) << "no main menu";

  // The teacher, by keyboard: Start; Sam in the logon list; Continue; segment 3 alone (the
  // seventh control after "Start Activities" in the selection window); Start Activities.
  KeysAndWaitForAnswer({"Return"});
  KeysAndWaitForAnswer({"Up", "Tab", "Return"});
  KeysAndWaitForAnswer({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space", "shift+Tab", "shift+Tab", "shift+Tab",
                        "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "space"});

  // The stage: Step's key and Select's click; keys and buttons of neither switch are no
  // presses. The buttons of the teacher stand in the top corners.
  const QSize screen = QGuiApplication::primaryScreen()->size();
  const auto stepSwitch = [] { Keys({"1"}); };
  const auto selectSwitch = [&] {
    Xdotool({"mousemove", QString::number(screen.width() * 3 / 4), QString::number(screen.height() * 2 / 3), "click", "1"});
  };
  ASSERT_TRUE(Until([&] { return SelectPictureShown(); })) << "the activity does not wait";
  Keys({"space", "Return", "2"});
  Xdotool({"mousemove", QString::number(screen.width() / 4), QString::number(screen.height() / 2), "click", "3"});

  for (int i = 0; i < 3; ++i) PressWhenWaited(stepSwitch);
  PressWhenWaited(stepSwitch);  // the left half has closed: Step no longer counts, inappropriate
  for (int i = 0; i < 3; ++i) PressWhenWaited(selectSwitch, i == 2);

  // The activity has ended and is recorded; "Activities" ends the run.
  ASSERT_TRUE(Until([&] { return fs::exists(data_ / "Sam.csv"); })) << "no record";
  Xdotool({"mousemove", QString::number(screen.width() - 70), "15", "click", "1"});
  ASSERT_TRUE(WaitUntilStill());

  std::istringstream table(ReadBytes(data_ / "Sam.csv"));
  std::string line;
  for (int i = 0; i < 5; ++i) std::getline(table, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Left (Step) 4, right (Select) 3, inappropriate left 1, inappropriate right none.
  EXPECT_NE(line.find("\"Level 1: Ball Falling - Dog Barking\""), std::string::npos) << line;
  EXPECT_TRUE(line.ends_with(",\"4\",\"3\",\"1\",\"\"")) << line;
  std::getline(table, line);
  EXPECT_TRUE(line.empty() || line == "\r") << "one record only: " << line;
  const std::string report = ReadBytes(data_ / "Sam.sta");
  EXPECT_NE(report.find("Number of Left (Step) Presses: 4"), std::string::npos) << report;
  EXPECT_NE(report.find("Number of Right (Select) Presses: 3"), std::string::npos) << report;
  EXPECT_NE(report.find("Number of Inappropriate Left (Step) Presses: 1"), std::string::npos) << report;
}

}  // namespace
