// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing_sound/voice_recordings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/run_end_message.h"
#include "support/harness.h"
#include "timing_sound/sound.h"
#include "timing_sound/spoken_sentences.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSentence = "aobj_say_good_job.wav";

// A 16-bit mono WAV of `frames` samples of one value, told apart from another by it.
std::string Wav(std::uint16_t value, std::uint32_t frames = 4410) {
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xff);
    return s;
  };
  std::string samples;
  for (std::uint32_t i = 0; i < frames; ++i) samples += le(value, 2);
  return "RIFF" + le(36 + std::uint32_t(samples.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(44100, 4) +
         le(88200, 4) + le(2, 2) + le(16, 2) + "data" + le(std::uint32_t(samples.size()), 4) + samples;
}

struct VoiceRecordingsTest : ::testing::Test {
  test::Harness h;
  void SetUp() override {
    h.cx.CurrentStudent = "Ann";
    h.Touch(kSentence);
    h.Touch("aobj_pop.wav");
  }
  fs::path Own(const std::string& student = "Ann") const { return h.folder / (student + ".voice"); }
  fs::path Everyone() const { return h.folder / "voice"; }
  static void Put(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  // What the player was given for the sentence: a path, and the bytes when from memory.
  std::string Played(const std::string& file = kSentence) {
    h.audio.log.clear();
    PlaySoundSync(h.cx, file, "DONT_LOOP");
    return h.audio.lastWav;
  }
};

// The student's own recording before everyone's, everyone's before the delivered voice; a
// recording of another student is never heard.
TEST_F(VoiceRecordingsTest, TheNearestRecordingSpeaks) {
  const struct {
    bool own, everyone, other;
    VoiceSource heard;
  } cases[] = {
      {false, false, false, VoiceSource::Delivered}, {false, true, false, VoiceSource::Everyone},
      {true, false, false, VoiceSource::Student},    {true, true, false, VoiceSource::Student},
      {false, false, true, VoiceSource::Delivered},  {false, true, true, VoiceSource::Everyone},
  };
  for (const auto& c : cases) {
    std::error_code ec;
    for (const fs::path& folder : {Own(), Everyone(), Own("Ben")}) fs::remove_all(folder, ec);
    if (c.own) Put(Own(), kSentence, Wav(1));
    if (c.everyone) Put(Everyone(), kSentence, Wav(2));
    if (c.other) Put(Own("Ben"), kSentence, Wav(3));
    const std::string played = Played();
    const char* label = c.heard == VoiceSource::Student ? "own" : c.heard == VoiceSource::Everyone ? "everyone's" : "delivered";
    switch (c.heard) {
      case VoiceSource::Student:
        EXPECT_EQ(played, (Own() / kSentence).string()) << label;
        EXPECT_EQ(h.audio.wavBytes[played], Wav(1));
        break;
      case VoiceSource::Everyone:
        EXPECT_EQ(played, (Everyone() / kSentence).string()) << label;
        EXPECT_EQ(h.audio.wavBytes[played], Wav(2));
        break;
      case VoiceSource::Delivered: EXPECT_EQ(played, kSentence) << label; break;
    }
    EXPECT_EQ(TakeRunEndMessage(h.cx.run), "") << label;
  }
}

// Only the spoken sentences have voices; an effect under a sentence's folder is not played.
TEST_F(VoiceRecordingsTest, EffectsAreNeverReplaced) {
  Put(Everyone(), "aobj_pop.wav", Wav(5));
  Put(Own(), "aobj_pop.wav", Wav(5));
  EXPECT_EQ(Played("aobj_pop.wav"), "aobj_pop.wav");
}

// A recording that became unreadable gives way to the delivered voice (not to everyone's:
// the teacher chose this one for the student), and the teacher is told once at the end of
// the run, however often the sentence was spoken.
TEST_F(VoiceRecordingsTest, AnUnreadableRecordingIsToldOnceAndTheDeliveredVoiceSpeaks) {
  const test::TempFolder elsewhere;
  Put(elsewhere.path, kSentence, Wav(9));
  const struct {
    const char* what;
    void (*make)(const fs::path& own, const fs::path& elsewhere);
    const char* told;  // in the message
  } cases[] = {
      {"a link to a WAV", [](const fs::path& own, const fs::path& other) {
         fs::create_directories(own);
         fs::create_symlink(other / kSentence, own / kSentence);
       }, "is not a regular file"},
      {"a folder", [](const fs::path& own, const fs::path&) { fs::create_directories(own / kSentence); }, "is not a regular file"},
      {"no WAV", [](const fs::path& own, const fs::path&) { Put(own, kSentence, "ID3 this is an mp3 file really"); }, "is not a WAV file"},
      {"empty", [](const fs::path& own, const fs::path&) { Put(own, kSentence, ""); }, "is not a WAV file"},
      {"too large", [](const fs::path& own, const fs::path&) { Put(own, kSentence, Wav(1, 3 * 1024 * 1024)); }, "larger than"},
      {"its folder a link", [](const fs::path& own, const fs::path& other) { fs::create_directory_symlink(other, own); },
       "is not a folder"},
  };
  Put(Everyone(), kSentence, Wav(2));
  for (const auto& c : cases) {
    std::error_code ec;
    fs::remove(Own(), ec);
    fs::remove_all(Own(), ec);
    c.make(Own(), elsewhere.path);
    EXPECT_EQ(Played(), kSentence) << c.what;
    EXPECT_EQ(Played(), kSentence) << c.what;
    const std::string told = TakeRunEndMessage(h.cx.run);
    EXPECT_NE(told.find(c.told), std::string::npos) << c.what << ": " << told;
    EXPECT_NE(told.find(Own().string()), std::string::npos) << c.what << ": " << told;
    EXPECT_EQ(told.find(Own().string()), told.rfind(Own().string())) << c.what << " is told once: " << told;
    EXPECT_EQ(TakeRunEndMessage(h.cx.run), "") << "told once";
  }
  EXPECT_EQ(h.dialogs.messages.size(), 0u) << "nothing stops the student's stage";
}

// The player cannot play what looked like a WAV file: the delivered voice speaks at once.
TEST_F(VoiceRecordingsTest, ARecordingThePlayerRefusesGivesWayToTheDeliveredVoice) {
  Put(Own(), kSentence, Wav(1));
  h.audio.bytesPlay = false;
  EXPECT_EQ(Played(), kSentence);
  EXPECT_NE(TakeRunEndMessage(h.cx.run).find((Own() / kSentence).string()), std::string::npos);
}

// The list of sentences the program knows is the table their voice is spoken from.
TEST(SpokenSentences, AreTheLinesOfTheSpeechTable) {
  std::ifstream table(fs::path(std::getenv("PARVENDAL_SOURCE_DIR")) / "media/sound/speech.tsv");
  ASSERT_TRUE(table);
  std::vector<std::pair<std::string, std::string>> lines;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    lines.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  ASSERT_EQ(SpokenSentences().size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(SpokenSentences()[i].file, lines[i].first);
    EXPECT_EQ(SpokenSentences()[i].text, lines[i].second);
    EXPECT_EQ(FindSpokenSentence(lines[i].first), &SpokenSentences()[i]);
  }
  EXPECT_EQ(FindSpokenSentence("aobj_pop.wav"), nullptr);
}

}  // namespace
}  // namespace pv
