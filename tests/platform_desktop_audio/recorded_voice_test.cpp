// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's recording of a sentence reaches the sound device where the sentence is spoken.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/desktop/audio_device.h"
#include "platform/desktop/desktop_files.h"
#include "state/context.h"
#include "support/temp_folder.h"
#include "test_sounds.h"
#include "timing_sound/sound.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

// A 16-bit mono sine of 1 kHz at `amplitude` of full scale.
void WriteSine(const fs::path& path, double amplitude, double seconds) {
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xff);
    return s;
  };
  std::string samples;
  const int frames = int(44100 * seconds);
  for (int i = 0; i < frames; ++i) {
    samples += le(std::uint16_t(std::int16_t(std::lround(32767 * amplitude * std::sin(2 * M_PI * 1000 * i / 44100.0)))), 2);
  }
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << "RIFF" << le(36 + std::uint32_t(samples.size()), 4) << "WAVEfmt " << le(16, 4)
                                        << le(1, 2) << le(1, 2) << le(44100, 4) << le(88200, 4) << le(2, 2) << le(16, 2)
                                        << "data" << le(std::uint32_t(samples.size()), 4) << samples;
}

struct Output {
  float peak = 0;
  double soundingSeconds = 0;  // how long it was louder than a tenth of the recording
};

// What the device was given while the student heard the sentence.
Output Heard(const fs::path& folder, const std::string& student) {
  static int runs = 0;
  const fs::path output = folder / ("device " + std::to_string(++runs) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  {
    DesktopAudio audio;
    DesktopFiles files;
    Context cx;
    cx.platform.audio = &audio;
    cx.platform.files = &files;
    cx.MediaFolder = cx.DataFolder = folder.string();
    cx.CurrentStudent = student;
    PlaySoundSync(cx, cx.InMediaFolder("aobj_say_good_job.wav"), "DONT_LOOP");
  }
  std::ifstream in(output, std::ios::binary);
  Output heard;
  std::size_t loud = 0;
  for (float sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    heard.peak = std::max(heard.peak, std::fabs(sample));
    if (std::fabs(sample) > 0.05f) ++loud;
  }
  heard.soundingSeconds = double(loud) / 2 / 44100;
  return heard;
}

TEST(RecordedVoice, TheDeviceIsGivenTheRecordingInsteadOfTheDeliveredSentence) {
  const test::TempFolder folder;
  test::WriteToneWav(folder.path / "aobj_say_good_job.wav", 44100, 1, 16, 0.3);  // half of full scale
  WriteSine(folder.path / "Ann.voice" / "aobj_say_good_job.wav", 0.2, 1.0);

  const Output delivered = Heard(folder.path, "Ben");
  EXPECT_NEAR(delivered.peak, 0.5, 0.02);
  const Output recorded = Heard(folder.path, "Ann");
  EXPECT_NEAR(recorded.peak, 0.2, 0.01) << "the recording, not the delivered sentence";
  EXPECT_GT(recorded.soundingSeconds, 0.6) << "the whole second of it";
  EXPECT_LT(delivered.soundingSeconds, 0.4);
}

}  // namespace
}  // namespace pv
