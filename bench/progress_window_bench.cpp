// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window on a table of 100,000 records, with a press log of its newest 5,000
// sessions (40 presses each, some 200,000 lines) and goals that look at it, on Qt's offscreen
// platform: from the click to the window with its first chart drawn, the longest the window
// does not answer meanwhile and while the teacher turns to the chart of the log's evidence,
// the PDF of the whole table, and the memory while it is shown. Each figure is printed with
// its goal.
//
//   build/bench/progress_window_bench [records [sessions logged]]   (100000 5000 unless given)
//
// PV_BENCH_KEEP=folder keeps the PDF, a screenshot of the window and the picture of its
// first chart there for a look.

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QComboBox>
#include <QTimer>
#include <QtCharts/QChartView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "frontend/progress/form_progress.h"
#include "frontend/model/report_author.h"
#include "frontend/progress/progress_chart.h"
#include "frontend/progress/progress_pdf.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/memory_return.h"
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

constexpr int kPressesPerSession = 40;

struct Prepared {
  bool made = false;
  double readerSeconds = 0;
  int skippedRows = 0;
};

// The student's files, and the reader timed alone, are made in a child process before the
// program starts any thread: the memory the benchmark spends making them is not the window's.
Prepared PrepareFolder(const std::filesystem::path& folder, int records, int logged) {
  Prepared prepared;
  int ends[2];
  if (pipe(ends) != 0) return prepared;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    std::filesystem::create_directories(folder);
    const std::string table = pv::bench::TableOf(records);
    std::ofstream(folder / "Ann.csv", std::ios::binary) << table;
    std::ofstream(folder / "Ann.presses.csv", std::ios::binary) << pv::bench::PressLogOf(records, logged, kPressesPerSession);
    std::ofstream(folder / "Ann.goals", std::ios::binary) << pv::bench::GoalsOfBench();
    QElapsedTimer clock;
    clock.start();
    const pv::StatisticsTable read = pv::ReadStatisticsTable(table);
    Prepared made{true, clock.nsecsElapsed() / 1e9, read.skippedRows};
    const bool sent = write(ends[1], &made, sizeof made) == static_cast<ssize_t>(sizeof made);
    _exit(sent ? 0 : 1);
  }
  close(ends[1]);
  if (child > 0 && read(ends[0], &prepared, sizeof prepared) != static_cast<ssize_t>(sizeof prepared)) prepared = {};
  close(ends[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return prepared;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + PV_SCREEN_CONFIG);
  const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int logged = std::min(records, argc > 2 ? std::atoi(argv[2]) : 5000);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("pv-progress-bench-" + std::to_string(getpid()));
  const Prepared prepared = PrepareFolder(folder, records, logged);
  if (!prepared.made) {
    std::fprintf(stderr, "progress_window_bench: the student's files could not be made in %s\n", folder.c_str());
    std::filesystem::remove_all(folder);
    return 1;
  }
  const double readerSeconds = prepared.readerSeconds;
  QApplication app(argc, argv);
  // As the program's desktop platform does when it starts.
  pv::ReturnLargeBlocksWhenFreed();
  QElapsedTimer clock;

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

  clock.start();
  sinceTick.start();
  auto* window = new pv::FormProgress(cx, std::string("Ann"), nullptr);
  window->show();
  while (window->Reading()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // Drawn: laid out, and the first chart painted into the window's own picture.
  QCoreApplication::processEvents();
  const QPixmap shown = window->grab();
  const double shownSeconds = clock.nsecsElapsed() / 1e9;
  QCoreApplication::processEvents();
  // The teacher turns to the chart of the press log's evidence.
  auto* kinds = window->findChild<QComboBox*>("ComboProgressChart");
  QPixmap evidenceShown;
  if (kinds) {
    kinds->setCurrentIndex(2);
    QCoreApplication::processEvents();
    evidenceShown = window->grab();
    QCoreApplication::processEvents();
  }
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
    evidenceShown.save(QString(keep) + "/progress_window_bench_evidence.png");
    pv::ProgressChartPicture("Ann", window->Report().progress.activities.front(), pv::ChartKind::Presses)
        .save(QString(keep) + "/progress_window_bench_chart.png");
  }
  const auto& byRecord = window->Report().evidence.byRecord;
  const long long withEvidence = std::count_if(byRecord.begin(), byRecord.end(), [](const auto& e) { return e.logged; });
  const bool complete = window->Report().progress.sessions == records && prepared.skippedRows == 0 && written && kinds &&
                        withEvidence == logged;
  delete window;
  std::filesystem::remove_all(folder);
  if (!complete) {
    std::fprintf(stderr, "progress_window_bench: the window did not show all %d records, %lld of %d with their presses (%s)\n",
                 records, withEvidence, logged, error.toStdString().c_str());
    return 1;
  }

  std::printf("progress window, %d records, %d of them with %d presses logged (the reader alone: %.3f s)\n", records, logged,
              kPressesPerSession, readerSeconds);
  std::printf("click to the window with its first chart drawn: %.3f s, goal <= %.1f s: %s\n", shownSeconds,
              kShownGoalSeconds, Verdict(shownSeconds <= kShownGoalSeconds));
  std::printf("longest the window did not answer meanwhile (and on turning to the press log's chart): %.3f s, goal <= %.1f s: %s\n", longestPause,
              kAnswerGoalSeconds, Verdict(longestPause <= kAnswerGoalSeconds));
  std::printf("PDF of every record (%lld KB): %.3f s, goal <= %.1f s: %s\n", static_cast<long long>(pdf.size() / 1024),
              pdfSeconds, kPdfGoalSeconds, Verdict(pdfSeconds <= kPdfGoalSeconds));
  std::printf("resident with the window shown: %.1f MB (the most, PDF included: %.1f MB), goal <= %.0f MB: %s\n",
              residentMB, peakMB, kMemoryGoalMB, Verdict(peakMB <= kMemoryGoalMB));
  return 0;
}
