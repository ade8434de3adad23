// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one step of the sprite engine's moves, headless: a 100 x 100 masked sprite on a
// 1024 x 768 stage, no presenter, delay count 0 (one pass of the delay loop). The yardstick,
// measured in the same run, is one And blit of a 100 x 100 mask onto the stage; after the
// table the program prints each step's cost as a ratio to it, with the goal.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "goal_report.h"
#include "state/context.h"
#include "sprites/drawing.h"
#include "sprites/movement.h"

namespace pv {
namespace {

struct BenchStage {
  Context cx;
  Sprite s;

  BenchStage() {
    ActivityWindow& w = cx.win;
    w.PBACK.Resize(1024, 768);
    for (int y = 0; y < 768; ++y) {
      for (int x = 0; x < 1024; ++x) w.PBACK.Set(x, y, Rgb(x, y, x ^ y));
    }
    w.PBSaveBack = w.PBACK;
    w.PBTemp.Resize(700, 550);
    w.PBBltTemp.Resize(700, 550);
    w.PBPic[0].Resize(100, 100);
    w.PBMask[0].Resize(100, 100, 0xFFFFFF);
    for (int y = 10; y < 90; ++y) {
      for (int x = 10; x < 90; ++x) {
        w.PBPic[0].Set(x, y, Rgb(200, x, y));
        w.PBMask[0].Set(x, y, 0);
      }
    }
    s.Slot = 0;
    s.Width = s.Height = 100;
    s.HalfWidth = s.HalfHeight = 50;
    DrawSpriteAt(cx, s, 0, 0);
  }
};

// One MoveRightTo step per iteration, back and forth across the stage.
void BM_MoveRightToStep(benchmark::State& state) {
  auto stage = std::make_unique<BenchStage>();
  Sprite& s = stage->s;
  for (auto _ : state) {
    if (s.Left >= 900) {
      state.PauseTiming();
      DrawSpriteAt(stage->cx, s, 0, s.Top);
      state.ResumeTiming();
    }
    MoveRightTo(stage->cx, s, s.Left + 1, 0);
  }
}
BENCHMARK(BM_MoveRightToStep);

// One StepDown step per iteration, top to bottom and again.
void BM_StepDownStep(benchmark::State& state) {
  auto stage = std::make_unique<BenchStage>();
  Sprite& s = stage->s;
  for (auto _ : state) {
    if (s.Top >= 650) {
      state.PauseTiming();
      DrawSpriteAt(stage->cx, s, s.Left, 0);
      state.ResumeTiming();
    }
    StepDown(stage->cx, s, 1, 0);
  }
}
BENCHMARK(BM_StepDownStep);

void BM_MaskBlitOnStage(benchmark::State& state) {
  auto stage = std::make_unique<BenchStage>();
  ActivityWindow& w = stage->cx.win;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Blit(w.PBACK, 317, 211, 100, 100, w.PBMask[0], 0, 0, RasterOp::And));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MaskBlitOnStage);

constexpr double kGoalRatio = 4.0;


}  // namespace
}  // namespace pv

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  pv::bench::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto* blit = reporter.Find("BM_MaskBlitOnStage");
  for (const char* step : {"BM_MoveRightToStep", "BM_StepDownStep"}) {
    const auto* f = reporter.Find(step);
    if (!blit || !f || blit->cpuSeconds <= 0) continue;
    std::printf("%s: %.0f ns, one 100 x 100 mask blit on the stage %.0f ns\n", step, f->cpuSeconds * 1e9,
                blit->cpuSeconds * 1e9);
    pv::bench::PrintGoal("  the step in mask blits", f->cpuSeconds / blit->cpuSeconds, pv::kGoalRatio, "blits");
  }
  benchmark::Shutdown();
  return 0;
}
