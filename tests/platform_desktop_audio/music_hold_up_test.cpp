// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A computer too busy to give the music its time: one synthesiser call that takes longer than
// the music thread allows. The student's stage never stops for it, the music comes back with
// the next activity, and the teacher learns of it when the run ends.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/audio_device.h"
#include "platform/desktop/audio_music_thread.h"
#include "runtime/driver.h"
#include "runtime/run_end_message.h"
#include "support/harness.h"
#include "test_sounds.h"
#include "timing_sound/sound.h"

namespace pv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr float kLevel = 0.25f;

// Renders a steady level for every open piece, which never ends. The first render of all
// the synthesisers one factory makes sleeps `sleep` first, as a starved thread would.
class SleepyMusic : public MusicSynthesiser {
 public:
  SleepyMusic(std::atomic<bool>& sleepOnce, std::chrono::milliseconds sleep) : sleepOnce_(sleepOnce), sleep_(sleep) {}
  void LoadInstruments(const MidiFacts&, const std::string&) override {}
  bool Open(const std::string& alias, const std::vector<std::uint8_t>&, const MidiFacts&, const std::string&) override {
    open_.push_back(alias);
    return true;
  }
  bool Play(const std::string&) override { return true; }
  std::optional<long> Tick(const std::string&) const override { return 0; }
  bool Done(const std::string&) const override { return false; }
  void CloseAll() override { open_.clear(); }
  void Render(float* out, int frames) override {
    if (sleepOnce_.exchange(false)) std::this_thread::sleep_for(sleep_);
    std::fill(out, out + 2 * frames, open_.empty() ? 0.0f : kLevel);
  }

 private:
  std::atomic<bool>& sleepOnce_;
  std::chrono::milliseconds sleep_;
  std::vector<std::string> open_;
};

// The loudest sample the device rendered since the last call.
class Loudness {
 public:
  void Attach(DesktopAudio& audio) {
    audio.SetRenderObserver([this](const float* samples, int frames) {
      float peak = 0;
      for (int i = 0; i < 2 * frames; ++i) peak = std::max(peak, std::fabs(samples[i]));
      std::lock_guard lock(mutex_);
      peak_ = std::max(peak_, peak);
    });
  }
  float Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(peak_, 0.0f);
  }

 private:
  std::mutex mutex_;
  float peak_ = 0;
};

// The test's activities: each starts its music, lets presses come (KeepMusicPlaying) and
// notes whether its music was heard.
struct Activities {
  Loudness loudness;
  std::vector<bool> heard;
  double firstLasts = 0;  // seconds; the others end once their music is heard, or after 3 s
};
Activities* running = nullptr;

void MusicalActivity(Context& cx) {
  Activities& a = *running;
  cx.run.MusicFileName = "pool.mid";
  StartMusic(cx);
  a.loudness.Take();
  const bool first = a.heard.empty();
  const auto end = Clock::now() + std::chrono::duration<double>(first ? a.firstLasts : 3.0);
  bool heard = false;
  while (Clock::now() < end && (first || !heard)) {
    std::this_thread::sleep_for(50ms);
    KeepMusicPlaying(cx);
    heard = heard || a.loudness.Take() >= kLevel * 0.9f;
  }
  CloseAllMci(cx);
  a.heard.push_back(heard);
  if (a.heard.size() == 5) cx.run.QuitRequested = 1;
}

TEST(MusicHeldUp, AStarvedMusicThreadNeitherStopsTheStageNorTheMusicOfTheNextActivity) {
  std::atomic<bool> sleepOnce{true};
  DesktopAudio audio([&sleepOnce](int, bool) { return std::make_unique<SleepyMusic>(sleepOnce, 6000ms); });
  audio.SoundIsOn();  // opens the device here: SDL keeps state for each thread that opens one
  test::Harness h;
  h.Touch("com_stop.wav");
  test::WriteToneMidi(h.folder / "pool.mid");
  h.cx.platform.audio = &audio;
  Activities activities;
  activities.firstLasts = MusicThread::kStallSeconds + 0.5;
  activities.loudness.Attach(audio);
  running = &activities;
  const Segment five[] = {{2, "one", MusicalActivity}, {3, "two", MusicalActivity}, {4, "three", MusicalActivity},
                          {5, "four", MusicalActivity}, {6, "five", MusicalActivity}};
  for (const Segment& s : five) h.cx.run.SegmentSelected[s.Number] = 1;

  testing::internal::CaptureStderr();
  RunActivities(h.cx, five);
  const std::string logged = testing::internal::GetCapturedStderr();
  running = nullptr;

  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{}) << "nothing stopped the student's stage";
  EXPECT_EQ(activities.heard, (std::vector<bool>{false, true, true, true, true})) << "music back at the second";
  EXPECT_NE(logged.find("pool.mid"), std::string::npos) << logged;
  EXPECT_EQ(h.cx.run.MusicTrouble.heldUp, std::vector<std::string>{"pool.mid"});
  EXPECT_EQ(h.cx.run.MusicTrouble.givenUp, std::vector<std::string>{}) << "held up once, the piece still plays";
  const std::string told = TakeRunEndMessage(h.cx.run);
  EXPECT_NE(told.find("\"pool.mid\""), std::string::npos) << told;
  EXPECT_NE(told.find("too busy"), std::string::npos) << told;
  EXPECT_EQ(TakeRunEndMessage(h.cx.run), "") << "told once";
}

}  // namespace
}  // namespace pv
