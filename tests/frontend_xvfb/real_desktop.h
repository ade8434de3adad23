// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop platform on a real X server, over a folder that holds the program's own
// pictures: real windows, presenter, clock and event loop; sounds and messages go to the
// fakes, so nothing plays and no message box waits for a click.

#include <QObject>
#include <QRect>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/desktop_platform.h"
#include "support/harness.h"

class QWidget;

namespace pv::test {

// Why the test program has no X server ("" when it has one).
extern std::string gNoXServer;

class RealDesktop : public testing::Test {
 protected:
  // Skips the test when Xvfb is not installed.
  void SetUp() override;

  // The delay count at which one step takes what the speed calibration aims at on this
  // computer: 200 steps in 0.12 s, at the computer's full speed (a busy computer only makes
  // the steps slower).
  static double CalibratedCount();

  Harness h;
  std::unique_ptr<DesktopPlatform> platform;
};

// The paint events of a widget (stage changes handed to the display), with their times on
// the monotonic clock.
class PaintLog : public QObject {
 public:
  struct Paint {
    double time;
    QRect rect;
  };
  explicit PaintLog(QWidget* widget);
  std::vector<Paint> paints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

double MonotonicNow();

// Whether the pointer's picture at the moment shows nothing (the X server's own view).
bool PointerIsBlank();

// The title the X server holds for a window (what the desktop's title bar shows).
std::string TitleOnTheDesktop(QWidget* window);

}  // namespace pv::test
