// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A piece of music that hangs the synthesiser (tests/fixtures/hostile/looping.mid): the
// check refuses it before the synthesiser sees it, and a piece that gets past the check and
// hangs anyway costs the music, never the window's thread.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/desktop/audio_device.h"
#include "platform/desktop/audio_music_thread.h"
#include "support/harness.h"
#include "test_sounds.h"
#include "timing_sound/sound.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path HostilePiece() {
  const char* source = std::getenv("PARVENDAL_SOURCE_DIR");
  return fs::path(source ? source : ".") / "tests/fixtures/hostile/looping.mid";
}

std::vector<std::uint8_t> BytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `call` on a thread of its own; false when it has not returned after `limit`. A call
// that hangs ends the test program, which could not end otherwise.
template <typename Call>
bool ReturnsWithin(std::chrono::seconds limit, Call call) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> returned = done->get_future();
  std::thread([done, call] {
    call();
    done->set_value();
  }).detach();
  if (returned.wait_for(limit) == std::future_status::ready) return true;
  ADD_FAILURE() << "the call did not return within " << limit.count() << " s";
  std::fflush(nullptr);
  std::_Exit(1);
}

TEST(HostileMusic, InPlaceOfAnActivitysPieceItIsToldOnceAndTheActivityGoesOn) {
  ASSERT_TRUE(fs::exists(HostilePiece()));
  test::Harness h;
  DesktopAudio audio;
  audio.SoundIsOn();  // opens the device here: SDL keeps state for each thread that opens one
  h.cx.platform.audio = &audio;
  fs::copy_file(HostilePiece(), h.folder / "circus.mid");
  h.cx.run.MusicFileName = "circus.mid";

  EXPECT_TRUE(ReturnsWithin(10s, [&] {
    StartMusic(h.cx);
    for (int press = 0; press < 3; ++press) KeepMusicPlaying(h.cx);
    CloseAllMci(h.cx);
  }));
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{"Error opening midi file!"});

  // The next piece plays.
  test::WriteToneMidi(h.folder / "pool.mid");
  h.cx.run.MusicFileName = "pool.mid";
  StartMusic(h.cx);
  EXPECT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(audio.MidiLength("MyMidi"), test::kToneMidiTicks);
}

TEST(MusicThread, GivesUpOnASynthesiserThatNeverReturnsFromItsRender) {
  // Handed over unchecked, the hostile piece keeps the synthesiser's first render for ever.
  MusicThread music(44100, false);
  MidiFacts claimed;  // what the check would have had to say for it to get through
  claimed.lengthTicks = 1000;
  claimed.noteChannels = 0x0001;
  ASSERT_TRUE(music.Open("MyMidi", BytesOf(HostilePiece()), claimed, ""));
  ASSERT_TRUE(music.Play("MyMidi"));

  // Meanwhile the device's callback keeps asking for music, and gets none.
  std::vector<float> buffer(2 * 1024);
  const auto start = std::chrono::steady_clock::now();
  const auto limit = std::chrono::duration<double>(3 * MusicThread::kStallSeconds);
  while (!music.GaveUp() && std::chrono::steady_clock::now() - start < limit) {
    EXPECT_TRUE(ReturnsWithin(2s, [&] { music.MixInto(buffer.data(), 1024); }));
    EXPECT_TRUE(ReturnsWithin(2s, [&] { music.Position("MyMidi"); }));
    std::this_thread::sleep_for(20ms);
  }
  ASSERT_TRUE(music.GaveUp());
  for (float s : buffer) ASSERT_EQ(s, 0.0f);

  // Given up: the open piece reads as ended, and no piece opens again.
  EXPECT_EQ(music.Position("MyMidi"), 1000);
  EXPECT_EQ(music.Length("MyMidi"), 1000);
  EXPECT_FALSE(music.Play("MyMidi"));
  EXPECT_FALSE(music.Open("MyMidi", {}, claimed, ""));
}

}  // namespace
}  // namespace pv
