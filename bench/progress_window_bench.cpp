// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window on a table of 100,000 records, on Qt's offscreen platform: from the
// click to the window with its first chart drawn, the longest the window does not answer
// meanwhile, the PDF of the whole table, and the memory while it is shown. Each figure is
// printed with its goal.
//
//   build/bench/progress_window_bench [records]      (100000 unless given)
//
// PV_BENCH_KEEP=folder keeps the PDF, a screenshot of the window and the picture of its
// first chart there for a look.

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTimer>
#include <QtCharts/QChartView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "frontend/form_progress.h"
#include "frontend/model/report_author.h"
#include "frontend/progress_chart.h"
#include "frontend/progress_pdf.h"
#include "platform/desktop/desktop_files.h"
#include "progress_tables.h"
#include "runtime/statistics_table.h"
#include "process_memory.h"
#include "state/context.h"

namespace {

using pv::bench::StatusMB;

constexpr double kShownGoalSeconds = 1.0;
constexpr double kAnswerGoalSeconds = 0.2;
constexpr double kPdfGoalSeconds = 5.0;
constexpr double kMemoryGoalMB = 150;

const char* Verdict(bool met) { return met ? "met" : "NOT MET"; }

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + PV_SCREEN_CONFIG);
  QApplication app(argc, argv);
  const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("pv-progress-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string table = pv::bench::TableOf(records);
  std::ofstream(folder / "Ann.csv", std::ios::binary) << table;

  QElapsedTimer clock;
  clock.start();
  const pv::StatisticsTable read = pv::ReadStatisticsTable(table);
  const double readerSeconds = clock.nsecsElapsed() / 1e9;

  pv::DesktopFiles files;
  pv::Context cx;
  cx.platform.files = &files;
  cx.DataFolder = folder.string();
  cx.MediaFolder = folder.string();

  // The event loop's longest pause while the window opens: a timer on the window's thread
  // that should tick every 5 ms.
  double longestPause = 0;
  QElapsedTimer sinceTick;
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    longestPause = std::max(longestPause, sinceTick.nsecsElapsed() / 1e9);
    sinceTick.restart();
  });
  ticks.start(5);
  QCoreApplication::processEvents();

  clock.restart();
  sinceTick.start();
  auto* window = new pv::FormProgress(cx, std::string("Ann"), nullptr);
  window->show();
  while (window->Reading()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // Drawn: laid out, and the first chart painted into the window's own picture.
  QCoreApplication::processEvents();
  const QPixmap shown = window->grab();
  const double shownSeconds = clock.nsecsElapsed() / 1e9;
  QCoreApplication::processEvents();
  ticks.stop();
  const double residentMB = StatusMB("VmRSS");

  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QString error;
  clock.restart();
  const bool written = pv::WriteProgressPdf(window->Report(), pv::ReportAuthor{"Mrs Ames", "Hill School"}, pdf, error);
  const double pdfSeconds = clock.nsecsElapsed() / 1e9;
  const double peakMB = StatusMB("VmHWM");

  if (const char* keep = std::getenv("PV_BENCH_KEEP")) {
    QFile file(QString(keep) + "/progress_window_bench.pdf");
    if (file.open(QIODevice::WriteOnly)) file.write(pdf.data());
    shown.save(QString(keep) + "/progress_window_bench.png");
    pv::ProgressChartPicture("Ann", window->Report().progress.activities.front(), pv::ChartKind::Presses)
        .save(QString(keep) + "/progress_window_bench_chart.png");
  }
  const bool complete = window->Report().progress.sessions == records && read.skippedRows == 0 && written;
  delete window;
  std::filesystem::remove_all(folder);
  if (!complete) {
    std::fprintf(stderr, "progress_window_bench: the window did not show all %d records (%s)\n", records,
                 error.toStdString().c_str());
    return 1;
  }

  std::printf("progress window, %d records (the reader alone: %.3f s)\n", records, readerSeconds);
  std::printf("click to the window with its first chart drawn: %.3f s, goal <= %.1f s: %s\n", shownSeconds,
              kShownGoalSeconds, Verdict(shownSeconds <= kShownGoalSeconds));
  std::printf("longest the window did not answer meanwhile: %.3f s, goal <= %.1f s: %s\n", longestPause,
              kAnswerGoalSeconds, Verdict(longestPause <= kAnswerGoalSeconds));
  std::printf("PDF of every record (%lld KB): %.3f s, goal <= %.1f s: %s\n", static_cast<long long>(pdf.size() / 1024),
              pdfSeconds, kPdfGoalSeconds, Verdict(pdfSeconds <= kPdfGoalSeconds));
  std::printf("resident with the window shown: %.1f MB (the most, PDF included: %.1f MB), goal <= %.0f MB: %s\n",
              residentMB, peakMB, kMemoryGoalMB, Verdict(peakMB <= kMemoryGoalMB));
  return 0;
}
