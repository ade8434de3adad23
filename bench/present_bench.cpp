// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What presenting costs per one-pixel step of a 100 x 100 masked sprite on the real Qt
// stage (run it under a display, e.g. xvfb-run -a -s "-screen 0 1280x1024x24").
// Plain repaint per step against the frame-paced presenter, at full speed and at the
// calibrated pace of about 0.6 ms per step (the pacing itself is not counted).

#include <QApplication>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "formats/surface.h"
#include "frontend/stage_widget.h"
#include "goal_report.h"
#include "platform/desktop/desktop_clock.h"
#include "platform/desktop/stage_presenter.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kSprite = 100;
constexpr double kCalibratedStep = 0.0006;

struct Stage {
  pv::Surface back{1024, 768, 0};
  pv::Surface saveBack{1024, 768, 0};
  pv::Surface picture{kSprite, kSprite, pv::Rgb(250, 200, 0)};
  pv::Surface mask{kSprite, kSprite, 0};
  pv::StageWidget widget;
  int x = 100;
  int dx = 1;

  Stage() {
    mask.FillRect(0, 0, kSprite, 10, pv::Rgb(255, 255, 255));  // a strip outside the shape
    widget.SetSurface(&back);
    widget.resize(back.Width(), back.Height());
    widget.show();
    while (!widget.windowHandle() || !widget.windowHandle()->isExposed()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  }

  // One step: restore what the sprite uncovers, draw it one pixel on. Returns the change.
  pv::Rect Step() {
    pv::Blit(back, x, 300, kSprite, kSprite, saveBack, x, 300, pv::RasterOp::Copy);
    if (x + dx < 100 || x + dx > 800) dx = -dx;
    x += dx;
    pv::Blit(back, x, 300, kSprite, kSprite, mask, 0, 0, pv::RasterOp::And);
    pv::Blit(back, x, 300, kSprite, kSprite, picture, 0, 0, pv::RasterOp::Paint);
    return {std::min(x, x - dx), 300, kSprite + 1, kSprite};
  }
};

std::unique_ptr<Stage> gStage;

double Seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

void SpinUntil(SteadyClock::time_point t) {
  while (SteadyClock::now() < t) {
  }
}

// Draws and presents one step per iteration; `pace` > 0 spaces the steps that far apart
// and times only the drawing and presenting.
template <typename PresentFn, typename FlushFn>
void Steps(benchmark::State& state, double pace, PresentFn present, FlushFn flush) {
  Stage& stage = *gStage;
  auto next = SteadyClock::now();
  for (auto _ : state) {
    const auto start = SteadyClock::now();
    present(stage.Step());
    const auto end = SteadyClock::now();
    state.SetIterationTime(Seconds(end - start));
    if (pace > 0) {
      next = std::max(next + std::chrono::duration_cast<SteadyClock::duration>(
                                 std::chrono::duration<double>(pace)),
                      end);
      SpinUntil(next);
    }
  }
  flush();
}

void DrawOnly(benchmark::State& state) {
  Steps(state, 0, [](pv::Rect r) { benchmark::DoNotOptimize(r); }, [] {});
}

void RepaintEachStep(benchmark::State& state) {
  Steps(
      state, state.range(0) ? kCalibratedStep : 0,
      [](pv::Rect r) { gStage->widget.repaint(r.x, r.y, r.w, r.h); }, [] {});
}

void FramePacedPresenter(benchmark::State& state) {
  pv::DesktopClock clock;
  pv::StagePresenter presenter(clock);
  presenter.SetTarget(&gStage->widget);
  Steps(
      state, state.range(0) ? kCalibratedStep : 0, [&](pv::Rect r) { presenter.Present(r); },
      [&] { presenter.Flush(); });
}

// The paced cases run a fixed number of steps: only a step's drawing and presenting count
// towards the benchmark's time, so a time-bounded run would take minutes of pacing.
constexpr int kPacedSteps = 3000;

BENCHMARK(DrawOnly)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RepaintEachStep)->ArgName("paced")->Arg(0)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RepaintEachStep)->ArgName("paced")->Arg(1)->Iterations(kPacedSteps)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FramePacedPresenter)->ArgName("paced")->Arg(0)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FramePacedPresenter)->ArgName("paced")->Arg(1)->Iterations(kPacedSteps)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

constexpr double kGoalSeconds = 60e-6;


}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "present_bench needs a display; run it under xvfb-run.\n");
    return 1;
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  gStage = std::make_unique<Stage>();
  pv::bench::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  gStage.reset();
  if (const auto* paced = reporter.Find("FramePacedPresenter/paced:1")) {
    pv::bench::PrintGoal("a step drawn and presented at the calibrated pace", paced->realSeconds * 1e6,
                         kGoalSeconds * 1e6, "us");
  }
  benchmark::Shutdown();
  return 0;
}
