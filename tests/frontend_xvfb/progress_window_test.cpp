// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window as the desktop shows it, on the smallest screen the program is made
// for: it fits, and its first chart is drawn with its lines in their colours. The screenshot
// is written to the temporary folder (PARVENDAL_SCREENSHOTS names another) for a person to
// look at.

#include <QChartView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "frontend/progress/form_progress.h"
#include "real_desktop.h"
#include "runtime/statistics_records.h"

namespace pv::test {
namespace {

class ProgressOnTheDesktop : public RealDesktop {};

// How many pixels of the picture are near the colour.
int PixelsNear(const QImage& image, const QColor& colour) {
  int near = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 40) {
        ++near;
      }
    }
  }
  return near;
}

TEST_F(ProgressOnTheDesktop, TheWindowFitsTheSmallestScreenAndDrawsItsFirstChart) {
  // Ten sessions of Soccer over ten days, better each day: from 9 of 12 presses inappropriate
  // to none.
  std::vector<std::string> lines = TableHeading("Ann");
  for (int day = 10; day >= 1; --day) {
    lines.push_back(TableRow({"3/" + std::to_string(day) + "/07 10:00 AM", "Lesson 3: Soccer", "0 Hours, 2 Minutes, 0 Seconds ",
                              std::to_string(6 + day), std::to_string(4 + day), std::to_string(10 - day), ""}));
  }
  std::ofstream(h.folder / "Ann.csv", std::ios::binary) << JoinCrlfLines(lines);

  // The smallest screen: the window's least size leaves room for the desktop's own bars.
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  FormProgress window(h.cx, std::string("Ann"), nullptr);
  window.resize(window.minimumSize());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QElapsedTimer waited;
  waited.start();
  while (window.Reading() && waited.elapsed() < 30'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_FALSE(window.Reading());
  QTest::qWait(200);
  EXPECT_LE(window.frameGeometry().width(), 1024);
  EXPECT_LE(window.frameGeometry().height(), 768);
  EXPECT_EQ(TitleOnTheDesktop(&window), "Progress of Ann \u2014 Parvendal");

  // What the X server shows of the chart: the appropriate presses' blue line and markers, the
  // inappropriate share's vermilion.
  auto* chart = window.findChild<QChartView*>("ChartProgress");
  ASSERT_NE(chart, nullptr);
  const QPoint at = chart->mapToGlobal(QPoint(0, 0));
  const QImage shown = screen->grabWindow(0, at.x(), at.y(), chart->width(), chart->height()).toImage();
  ASSERT_FALSE(shown.isNull());
  EXPECT_GT(PixelsNear(shown, QColor(0x00, 0x72, 0xB2)), 200);
  EXPECT_GT(PixelsNear(shown, QColor(0xD5, 0x5E, 0x00)), 200);

  const char* folder = std::getenv("PARVENDAL_SCREENSHOTS");
  const std::filesystem::path where = folder ? folder : std::filesystem::temp_directory_path();
  screen->grabWindow(0, window.frameGeometry().x(), window.frameGeometry().y(), window.frameGeometry().width(),
                     window.frameGeometry().height())
      .save(QString::fromStdString((where / "parvendal_progress_window.png").string()));
}

}  // namespace
}  // namespace pv::test
