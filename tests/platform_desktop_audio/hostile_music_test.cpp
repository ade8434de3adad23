// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A piece of music that hangs the synthesiser (tests/fixtures/hostile/looping.mid): the
// check refuses it before the synthesiser sees it, and a piece that gets past the check and
// hangs anyway costs its own music, never the window's thread nor the other pieces.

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
#include "support/temp_folder.h"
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

// Plays the piece opened as "MyMidi" until it is over or `limit` has passed, taking the
// music as the device's callback would; its last position.
long PlayFor(MusicThread& music, std::chrono::duration<double> limit) {
  std::vector<float> buffer(2 * 1024);
  const auto start = std::chrono::steady_clock::now();
  long position = 0;
  while (std::chrono::steady_clock::now() - start < limit && position != music.Length("MyMidi")) {
    EXPECT_TRUE(ReturnsWithin(2s, [&] { music.MixInto(buffer.data(), 1024); }));
    EXPECT_TRUE(ReturnsWithin(2s, [&] { position = music.Position("MyMidi").value_or(-1); }));
    std::this_thread::sleep_for(20ms);
  }
  return position;
}

TEST(MusicThread, APieceThatHangsTheSynthesiserTwiceIsLeftOutAndTheOtherPiecesPlay) {
  testing::internal::CaptureStderr();
  // Handed over unchecked, the hostile piece keeps the synthesiser's first render for ever.
  MusicThread music(44100, false);
  MidiFacts claimed;  // what the check would have had to say for it to get through
  claimed.lengthTicks = 1000;
  claimed.noteChannels = 0x0001;
  const std::string hostile = HostilePiece().string();
  const std::vector<std::uint8_t> tone = [] {
    test::TempFolder folder;
    test::WriteToneMidi(folder.path / "tone.mid");
    return BytesOf(folder.path / "tone.mid");
  }();
  MidiFacts toneFacts;
  toneFacts.lengthTicks = test::kToneMidiTicks;
  toneFacts.noteChannels = 0x0001;
  const auto held = std::chrono::duration<double>(MusicThread::kStallSeconds + 1);
  using HoldUp = Audio::MusicHoldUp;

  for (bool second : {false, true}) {
    SCOPED_TRACE(second ? "second time" : "first time");
    music.Open("MyMidi", BytesOf(HostilePiece()), claimed, hostile);
    ASSERT_TRUE(music.Play("MyMidi"));
    // Held up, the piece never reads as over, so it is not opened again at every press.
    EXPECT_LT(PlayFor(music, held), 1000);
    EXPECT_EQ(music.TakeHoldUps(), std::vector<HoldUp>{(HoldUp{"looping.mid", second})});
    music.CloseAll();

    // The next piece plays to its end, on a synthesiser of its own.
    music.Open("MyMidi", tone, toneFacts, "/music/tone.mid");
    ASSERT_TRUE(music.Play("MyMidi"));
    EXPECT_EQ(PlayFor(music, 5s), test::kToneMidiTicks);
    music.CloseAll();
  }

  // Left out: the piece is silent at once and holds nothing up.
  music.Open("MyMidi", BytesOf(HostilePiece()), claimed, hostile);
  EXPECT_TRUE(music.Play("MyMidi"));
  EXPECT_EQ(music.Position("MyMidi"), 0);
  EXPECT_EQ(music.Length("MyMidi"), 1000);
  music.CloseAll();
  music.Open("MyMidi", tone, toneFacts, "/music/tone.mid");
  ASSERT_TRUE(music.Play("MyMidi"));
  EXPECT_EQ(PlayFor(music, 5s), test::kToneMidiTicks);
  EXPECT_EQ(music.TakeHoldUps(), std::vector<HoldUp>{});
  const std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_NE(logged.find("looping.mid"), std::string::npos) << logged;
  EXPECT_EQ(logged.rfind("parvendal: warning: ", 0), 0u) << "one prefix on every line of the log: " << logged;
}

}  // namespace
}  // namespace pv
