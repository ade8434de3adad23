// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A computer whose SDL cannot be opened (here: a library of its name that lacks its calls,
// found first through LD_LIBRARY_PATH, which CTest sets): sound, the microphone and the
// controllers are off, the log says so once, and everything else goes on as with sound off.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "platform/desktop/audio_device.h"
#include "platform/desktop/audio_wav.h"
#include "platform/desktop/controller_input.h"
#include "platform/desktop/microphone.h"
#include "platform/desktop/sdl_library.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "test_sounds.h"

namespace pv {
namespace {

using namespace std::chrono_literals;

TEST(WithoutSdl, SoundMicrophoneAndControllersAreOffTheLogSaysSoOnceAndTheMusicStillRunsItsCourse) {
  test::TempFolder folder;
  const std::string tone = (folder.path / "tone.wav").string(), piece = (folder.path / "tone.mid").string();
  test::WriteToneWav(tone, 22050, 1, 16, 0.5);
  test::WriteToneMidi(piece);

  testing::internal::CaptureStderr();
  DesktopAudio audio;
  audio.PlayWav(tone, false, false);
  // Nothing sounds, so nothing is waited for.
  const auto start = std::chrono::steady_clock::now();
  audio.PlayWav(tone, false, true);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 400ms);
  EXPECT_FALSE(audio.PlayWavBytes(ReadBytes(tone), "tone.wav", false, false));
  EXPECT_FALSE(audio.SoundIsOn());
  EXPECT_FALSE(audio.DeviceIsOpen());

  // An activity that waits for its music to end is not held up.
  ASSERT_TRUE(audio.OpenMidi(piece, "MyMidi"));
  ASSERT_TRUE(audio.PlayMidi("MyMidi"));
  EXPECT_EQ(audio.MidiLength("MyMidi"), test::kToneMidiTicks);
  for (int i = 0; i < 250 && audio.MidiPosition("MyMidi") != test::kToneMidiTicks; ++i) std::this_thread::sleep_for(20ms);
  EXPECT_EQ(audio.MidiPosition("MyMidi"), test::kToneMidiTicks);
  audio.CloseAll();
  audio.CloseWhenSilent();
  audio.Release();

  ControllerInput controllers([](const SwitchInput&, bool) {});
  EXPECT_FALSE(controllers.Start());
  controllers.Poll();
  EXPECT_EQ(controllers.OpenDevices(), 0);

  Microphone microphone(5);
  std::string error;
  EXPECT_FALSE(microphone.Start(error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(microphone.Hearing());
  EXPECT_TRUE(microphone.Stop().samples.empty());

  std::string decodeError;
  EXPECT_FALSE(LoadWavClip(tone, 44100, 2, decodeError));
  EXPECT_FALSE(decodeError.empty());

  // Told once, by the first sound; the music's library, which needs SDL too, may say that the
  // music is off; nothing else (no sound that cannot be played, no second word on sound).
  const std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_EQ(logged.find("parvendal: warning: " PV_SDL2_SONAME " has no SDL_SetHint, "), 0u) << logged;
  std::istringstream lines(logged);
  int sdlLines = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with("; sound and game controllers are off.")) {
      ++sdlLines;
    } else {
      EXPECT_TRUE(line.ends_with("; music is off.")) << line;
    }
  }
  EXPECT_EQ(sdlLines, 1) << logged;
  EXPECT_EQ(Sdl(), nullptr);
}

}  // namespace
}  // namespace pv
