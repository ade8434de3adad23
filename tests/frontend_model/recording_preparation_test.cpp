// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/recording_preparation.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "formats/loudness.h"
#include "formats/sound_decoding.h"
#include "support/built_pictures.h"
#include "support/file_bytes.h"
#include "support/spoken_words.h"
#include "support/temp_folder.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

Sound Decoded(const std::string& bytes) {
  DecodedSound decoded = DecodeSound(bytes, 60);
  EXPECT_TRUE(decoded.sound) << decoded.error;
  return decoded.sound.value_or(Sound{});
}

// A delivered sentence as a teacher might record it: quieter, at another rate, with a second
// of the room's hiss before and after it.
Sound AsRecorded(const Sound& sentence) {
  Sound recorded;
  recorded.rate = 48000;
  const Sound resampled = Resample(sentence, recorded.rate);
  std::mt19937 random(7);
  std::normal_distribution<float> hiss(0.0f, float(FromDb(-62)));
  const std::size_t pad = std::size_t(recorded.rate);
  for (std::size_t i = 0; i < pad; ++i) recorded.samples.push_back(hiss(random));
  for (float s : resampled.samples) recorded.samples.push_back(s * float(FromDb(-14)) + hiss(random));
  for (std::size_t i = 0; i < pad; ++i) recorded.samples.push_back(hiss(random));
  return recorded;
}

// The sound's bytes in a file of another kind, as libsndfile writes it.
std::string Encoded(const Sound& sound, int format, int rate) {
  const test::TempFolder folder;
  const std::string path = folder.In("sound");
  const Sound at = Resample(sound, rate);
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  EXPECT_TRUE(file) << sf_strerror(nullptr);
  if (!file) return {};
  sf_writef_float(file, at.samples.data(), sf_count_t(at.samples.size()));
  sf_close(file);
  return ReadBytes(path);
}

struct RecordingPreparation : ::testing::Test {
  const std::string deliveredPath = (fs::path(test::ProgramDir()) / "aobj_say_good_job.wav").string();
  const Sound delivered = Decoded(ReadBytes(deliveredPath));

  // The stored recording is the delivered voice's format, keeps the delivered sentence's
  // margins of quiet and is as loud as the delivered voice.
  void ExpectSpokenLikeTheDeliveredVoice(const PreparedRecording& prepared, const std::string& what) {
    ASSERT_EQ(prepared.refusal, RecordingRefusal::None) << what << ": " << prepared.detail;
    const std::string& wav = prepared.wav;
    ASSERT_GT(wav.size(), 44u) << what;
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 4), "WAVE");
    const auto le16 = [&](std::size_t at) { return int(std::uint8_t(wav[at])) | int(std::uint8_t(wav[at + 1])) << 8; };
    const auto le32 = [&](std::size_t at) { return long(le16(at)) | long(le16(at + 2)) << 16; };
    EXPECT_EQ(le16(20), 1) << what << ": PCM";
    EXPECT_EQ(le16(22), 1) << what << ": mono";
    EXPECT_EQ(le32(24), 44100) << what;
    EXPECT_EQ(le16(34), 16) << what << ": 16-bit";
    const Sound stored = Decoded(wav);
    const std::optional<VoiceSpan> voice = FindVoice(stored);
    ASSERT_TRUE(voice) << what;
    EXPECT_NEAR(double(voice->first) / stored.rate, 0.3, 0.021) << what << ": the quiet before the first sound";
    EXPECT_NEAR(double(stored.samples.size() - voice->end) / stored.rate, 0.2, 0.021) << what << ": the quiet after the last";
    EXPECT_NEAR(test::WordsSeconds(stored), test::WordsSeconds(delivered), 0.02) << what << ": the sentence, whole";
    EXPECT_NEAR(Measure(stored).loudnessDb, Measure(delivered).loudnessDb, 0.5) << what << ": as loud as the delivered voice";
  }
};

TEST_F(RecordingPreparation, AHeardSentenceIsTrimmedAndLevelledLikeTheDeliveredVoice) {
  const Sound recorded = AsRecorded(delivered);
  ASSERT_LT(Measure(recorded).loudnessDb, Measure(delivered).loudnessDb - 10) << "the fixture is quieter";
  ExpectSpokenLikeTheDeliveredVoice(PrepareRecording(recorded), "from the microphone");
}

TEST_F(RecordingPreparation, SoundFilesOfEveryKindAreConverted) {
  const Sound recorded = AsRecorded(delivered);
  const struct {
    const char* kind;
    int format;
    int rate;
  } kinds[] = {
      {"WAV, 24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000}, {"FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100},
      {"Ogg Vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100},  {"Ogg Opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000},
      {"MP3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100},
  };
  for (const auto& kind : kinds) {
    ExpectSpokenLikeTheDeliveredVoice(PrepareRecordingFile(Encoded(recorded, kind.format, kind.rate)), kind.kind);
  }
}

// A file that cannot be read, lasts longer than 15 s, holds one sample or holds nothing that
// sounds is refused, and why.
TEST_F(RecordingPreparation, BadFilesAreRefusedWithTheReason) {
  Sound sixteen = delivered;
  sixteen.samples.resize(std::size_t(16 * sixteen.rate), 0.0f);
  Sound one = delivered;
  one.samples.resize(1);
  Sound quiet;
  quiet.rate = 44100;
  quiet.samples.assign(2 * 44100, 0.0f);
  Sound hiss = AsRecorded(Sound{44100, {}});
  const struct {
    const char* what;
    std::string bytes;
    RecordingRefusal refusal;
  } cases[] = {
      {"empty", "", RecordingRefusal::Unreadable},
      {"not audio", "This is a letter to the parents, not a sound.\n", RecordingRefusal::Unreadable},
      {"a cut-off WAV", ReadBytes(deliveredPath).substr(0, 30), RecordingRefusal::Unreadable},
      {"16 seconds", Encoded(sixteen, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100), RecordingRefusal::TooLong},
      {"16 seconds of FLAC", Encoded(sixteen, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100), RecordingRefusal::TooLong},
      {"1 sample", Encoded(one, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100), RecordingRefusal::TooShort},
      {"silence", Encoded(quiet, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100), RecordingRefusal::Silent},
      {"the room's hiss alone", Encoded(hiss, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000), RecordingRefusal::Silent},
  };
  for (const auto& c : cases) {
    const PreparedRecording prepared = PrepareRecordingFile(c.bytes);
    EXPECT_EQ(prepared.refusal, c.refusal) << c.what;
    EXPECT_TRUE(prepared.wav.empty()) << c.what;
    if (c.refusal == RecordingRefusal::Unreadable) {
      EXPECT_FALSE(prepared.detail.empty()) << c.what;
    }
    if (c.refusal == RecordingRefusal::TooLong) {
      EXPECT_NEAR(prepared.seconds, 16, 0.05) << c.what;
    }
  }
  // A recording that reached the limit is kept; the microphone stops there.
  Sound fifteen = AsRecorded(delivered);
  fifteen.samples.resize(std::size_t(15 * fifteen.rate), 0.0f);
  EXPECT_EQ(PrepareRecording(fifteen).refusal, RecordingRefusal::None);
}

}  // namespace
}  // namespace pv
