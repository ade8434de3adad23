// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first note of a piece of music when nothing of the music has started yet: from the
// activity's request (open and play) on a fresh audio output to the first buffer the device
// is given with the piece sounding. It includes opening the device, starting the synthesiser
// and reading the soundfont, all of which the program does earlier (the device at the main
// menu's start-up sound, the synthesiser when a run with music starts). SDL's dummy driver.
//
// And the first sound after a silence long enough for the device to have been closed: from
// the request to the first buffer holding the sound, against the same with the device open;
// and the program's very first sound, which opens SDL on the way (once, first in the run).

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
std::vector<double> gSeconds, gAfterSilence, gDeviceOpen, gFirstOfTheProgram;

enum class Before { NothingPlayed, ASoundThenSilence, ASound };

// Seconds from PlayWav to the first buffer the device is given with the sound in it.
double FirstBufferOfASound(Before before) {
  const std::string sound = std::string(PV_PROGRAM_DIR) + "/aobj_gong.wav";
  pv::DesktopAudio audio;
  if (before != Before::NothingPlayed) audio.PlayWav(sound, false, true);
  std::atomic<bool> armed{false}, sounding{false};
  std::atomic<std::int64_t> heardAt{0};
  audio.SetRenderObserver([&](const float* samples, int frames) {
    if (!armed || sounding) return;
    for (int i = 0; i < 2 * frames; ++i) {
      if (std::fabs(samples[i]) > kSounding) {
        heardAt = SteadyClock::now().time_since_epoch().count();
        sounding = true;
        return;
      }
    }
  });
  if (before == Before::ASoundThenSilence) audio.CloseWhenSilent();
  armed = true;
  const auto start = SteadyClock::now();
  audio.PlayWav(sound, false, false);
  while (!sounding && SteadyClock::now() - start < std::chrono::seconds(10)) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (!sounding) return -1;
  return std::chrono::duration<double>(SteadyClock::duration(heardAt.load()) - start.time_since_epoch()).count();
}

void FirstSound(benchmark::State& state, Before before, std::vector<double>& samples) {
  for (auto _ : state) {
    const double seconds = FirstBufferOfASound(before);
    if (seconds < 0) {
      state.SkipWithError("the sound was never heard");
      return;
    }
    samples.push_back(seconds);
    state.SetIterationTime(seconds);
  }
}
void FirstSoundOfTheProgram(benchmark::State& state) { FirstSound(state, Before::NothingPlayed, gFirstOfTheProgram); }
void FirstSoundAfterSilence(benchmark::State& state) { FirstSound(state, Before::ASoundThenSilence, gAfterSilence); }
void FirstSoundDeviceOpen(benchmark::State& state) { FirstSound(state, Before::ASound, gDeviceOpen); }
BENCHMARK(FirstSoundOfTheProgram)->UseManualTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstSoundAfterSilence)->UseManualTime()->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstSoundDeviceOpen)->UseManualTime()->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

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
  if (gSeconds.empty() || gAfterSilence.empty() || gDeviceOpen.empty() || gFirstOfTheProgram.empty()) return 1;
  const auto worst = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
  std::printf("\nfirst note, nothing started before: %.3f s at the most, goal <= %.1f s: %s\n", worst(gSeconds),
              kGoalSeconds, worst(gSeconds) <= kGoalSeconds ? "met" : "NOT MET");
  std::printf("first sound of the program, SDL opened on the way: %.3f s, goal <= %.1f s: %s\n", gFirstOfTheProgram[0],
              kGoalSeconds, gFirstOfTheProgram[0] <= kGoalSeconds ? "met" : "NOT MET");
  std::printf("first sound after the device closed for silence: %.3f s at the most (%.3f s with the device open), "
              "goal <= %.1f s: %s\n",
              worst(gAfterSilence), worst(gDeviceOpen), kGoalSeconds,
              worst(gAfterSilence) <= kGoalSeconds ? "met" : "NOT MET");
  return 0;
}
