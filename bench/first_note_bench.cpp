// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first note of a piece of music when nothing of the music has started yet: from the
// activity's request (open and play) on a fresh audio output to the first buffer the device
// is given with the piece sounding. It includes opening the device, starting the synthesiser
// and reading the soundfont, all of which the program does earlier (the device at the main
// menu's start-up sound, the synthesiser when a run with music starts). SDL's dummy driver.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/desktop/audio_device.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double kGoalSeconds = 0.1;  // the music's library opened on the way
constexpr float kSounding = 0.01f;  // a sample above this is the piece playing
std::vector<double> gSeconds;

void FirstNote(benchmark::State& state) {
  const std::string piece = std::string(PV_PROGRAM_DIR) + "/circus.mid";
  for (auto _ : state) {
    pv::DesktopAudio audio;
    std::atomic<bool> sounding{false};
    std::atomic<std::int64_t> heardAt{0};
    audio.SetRenderObserver([&](const float* samples, int frames) {
      if (sounding) return;
      for (int i = 0; i < 2 * frames; ++i) {
        if (std::fabs(samples[i]) > kSounding) {
          heardAt = SteadyClock::now().time_since_epoch().count();
          sounding = true;
          return;
        }
      }
    });
    const auto start = SteadyClock::now();
    if (!audio.OpenMidi(piece, "MyMidi") || !audio.PlayMidi("MyMidi")) {
      state.SkipWithError("the piece did not open");
      return;
    }
    while (!sounding && SteadyClock::now() - start < std::chrono::seconds(10)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!sounding) {
      state.SkipWithError("the piece was never heard");
      return;
    }
    const double seconds =
        std::chrono::duration<double>(SteadyClock::duration(heardAt.load()) - start.time_since_epoch()).count();
    gSeconds.push_back(seconds);
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(FirstNote)->UseManualTime()->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gSeconds.empty()) return 1;
  const double worst = *std::max_element(gSeconds.begin(), gSeconds.end());
  std::printf("\nfirst note, nothing started before: %.3f s at the most, goal <= %.1f s: %s\n", worst, kGoalSeconds,
              worst <= kGoalSeconds ? "met" : "NOT MET");
  return 0;
}
