// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesiser, leveller and file readers behind the program's sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <utility>


#include "listening.h"
#include "formats/loudness.h"
#include "midi_file.h"
#include "sound_recipe.h"
#include "support/temp_folder.h"
#include "synth.h"
#include "wav_file.h"

namespace pv::media {
namespace {

namespace fs = std::filesystem;

// A file in a folder of this test program's own, removed when the program ends.
fs::path TempFile(const std::string& name) {
  static const pv::test::TempFolder folder;
  return folder.path / name;
}

Sound Tone(double freq, double amplitude, double seconds, int rate = 44100) {
  Sound s;
  s.rate = rate;
  s.samples.resize(std::size_t(seconds * rate));
  for (std::size_t i = 0; i < s.samples.size(); ++i)
    s.samples[i] = float(amplitude * std::sin(2 * std::numbers::pi * freq * double(i) / rate));
  return s;
}

// Largest jump from one sample to the next, and the jump from the last sample to the first.
double LargestStep(const Sound& s) {
  double m = 0;
  for (std::size_t i = 1; i < s.samples.size(); ++i)
    m = std::max(m, double(std::fabs(s.samples[i] - s.samples[i - 1])));
  return m;
}
double WrapStep(const Sound& s) { return std::fabs(s.samples.front() - s.samples.back()); }

TEST(WavFile, WritesSixteenBitMonoThatReadsBackTheSame) {
  Sound tone = Tone(440, 0.5, 0.1, 22050);
  fs::path path = TempFile("tone.wav");
  WriteWav16(path, tone);
  WavFormat format;
  Sound back = ReadWav(path, &format);
  EXPECT_EQ(format.channels, 1);
  EXPECT_EQ(format.bitsPerSample, 16);
  EXPECT_EQ(back.rate, 22050);
  ASSERT_EQ(back.samples.size(), tone.samples.size());
  for (std::size_t i = 0; i < tone.samples.size(); ++i)
    ASSERT_NEAR(back.samples[i], tone.samples[i], 1.0 / 32000) << "sample " << i;
  EXPECT_EQ(fs::file_size(path), 44 + 2 * tone.samples.size());
}

TEST(WavFile, RejectsFilesThatAreNotWaveNamingThem) {
  const std::pair<const char*, std::string> cases[] = {
      {"empty.wav", ""},
      {"text.wav", "hello, this is not a sound"},
      {"nodata.wav", std::string("RIFF\x04\x00\x00\x00WAVE", 12)},
  };
  for (const auto& [name, bytes] : cases) {
    fs::path path = TempFile(name);
    std::ofstream(path, std::ios::binary) << bytes;
    try {
      ReadWav(path);
      ADD_FAILURE() << name << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(ReadWav(TempFile("missing.wav")), std::runtime_error);
}

TEST(Loudness, LevelBringsQuietAndLoudSoundsToTheTarget) {
  for (double amplitude : {0.01, 0.3, 0.99}) {
    Levels l = Measure(Level(Tone(1000, amplitude, 0.5), false));
    EXPECT_NEAR(l.loudnessDb, kTargetLoudnessDb, 0.5) << "amplitude " << amplitude;
    EXPECT_LE(l.peakDb, kPeakCeilingDb + 0.05) << "amplitude " << amplitude;
  }
}

TEST(Loudness, LimiterKeepsClicksUnderTheCeilingWithoutLosingLoudness) {
  // Sharp clicks ten times a second: scaling to the loudness alone would clip them.
  Sound clicks;
  clicks.rate = 44100;
  clicks.samples.assign(44100, 0.0f);
  for (std::size_t c = 0; c < 10; ++c)
    for (std::size_t i = 0; i < 300; ++i)
      clicks.samples[c * 4410 + i] = float(0.05 * std::exp(-double(i) / 40) * ((i % 2) ? 1 : -1));
  Levels l = Measure(Level(clicks, false));
  EXPECT_LE(l.peakDb, kPeakCeilingDb + 0.05);
  EXPECT_NEAR(l.loudnessDb, kTargetLoudnessDb, 1.0);
}

TEST(Loudness, SilenceStaysSilent) {
  Sound silence;
  silence.rate = 44100;
  silence.samples.assign(1000, 0.0f);
  Sound out = Level(silence, false);
  EXPECT_EQ(out.samples, silence.samples);
  EXPECT_LT(Measure(out).peakDb, -150);
}

TEST(Loudness, LoudnessIgnoresThePausesOfASound) {
  Sound withGaps = Tone(1000, 0.1, 1.0);
  for (std::size_t i = 22050; i < withGaps.samples.size(); ++i) withGaps.samples[i] = 0;
  EXPECT_NEAR(Measure(withGaps).loudnessDb, Measure(Tone(1000, 0.1, 0.5)).loudnessDb, 0.3);
  EXPECT_NEAR(Measure(withGaps).rmsDb, Measure(Tone(1000, 0.1, 0.5)).rmsDb - 3.0, 0.3);
}

TEST(HeardLoudness, MeasuresAsTheBroadcastStandardDoes) {
  // A 1 kHz tone at -20 dB of full scale is heard at -23 LUFS, in silence or not, for as long
  // as it plays; a tenth of a second of it played looping is heard as the endless tone.
  const Sound tone = Tone(1000, 0.1, 2.0);
  EXPECT_NEAR(HeardLoudness(tone, false), -23.0, 0.1);
  Sound withSilence = tone;
  withSilence.samples.resize(3 * tone.samples.size(), 0.0f);
  EXPECT_NEAR(HeardLoudness(withSilence, false), -23.0, 0.5);  // the blocks across its end count a little
  EXPECT_NEAR(HeardLoudness(Tone(1000, 0.1, 0.1), true), -23.0, 0.2);
  // The deep bass counts for less, the presence range for more.
  EXPECT_LT(HeardLoudness(Tone(40, 0.1, 2.0), false), -25.0);
  EXPECT_GT(HeardLoudness(Tone(4000, 0.1, 2.0), false), -22.0);
}

TEST(HeardLoudness, LevelEffectBringsShortLongAndLoopingSoundsToOneLoudness) {
  for (const auto& [seconds, looping] : {std::pair{0.05, false}, {1.5, false}, {0.3, true}}) {
    SCOPED_TRACE(testing::Message() << seconds << " s" << (looping ? ", looping" : ""));
    const Sound levelled = LevelEffect(Tone(600, 0.02, seconds), looping);
    EXPECT_NEAR(HeardLoudness(levelled, looping), kEffectHeardLoudness, 0.3);
    EXPECT_LE(Measure(levelled).peakDb, kPeakCeilingDb + 0.05);
  }
}

TEST(Resample, KeepsPitchLengthAndLevel) {
  Sound in = Tone(1000, 0.5, 1.0, 22050);
  Sound out = Resample(in, 44100);
  EXPECT_EQ(out.rate, 44100);
  EXPECT_NEAR(double(out.samples.size()), 44100, 2);
  // Away from the edges it is the same tone sampled twice as often.
  for (std::size_t i = 1000; i < 43000; i += 997)
    ASSERT_NEAR(out.samples[i], 0.5 * std::sin(2 * std::numbers::pi * 1000 * double(i) / 44100), 0.01)
        << "sample " << i;
}

TEST(ForRecogniser, AddsPinkNoiseTheGivenRatioUnderTheSpeech) {
  // A second of tone with a second of silence after it: the noise is set against the tone.
  Sound speech = Tone(440, 0.3, 1.0);
  speech.samples.resize(2 * speech.samples.size(), 0.0f);
  const Sound quiet = ForRecogniser(speech, std::nullopt);
  const Sound noisy = ForRecogniser(speech, 10.0);
  EXPECT_EQ(quiet.rate, kRecogniserRate);
  ASSERT_EQ(noisy.samples.size(), quiet.samples.size());
  Sound noise = quiet;
  double low = 0, high = 0;  // power of the noise's first differences against its own: pink leans low
  for (std::size_t i = 0; i < noise.samples.size(); ++i) noise.samples[i] = noisy.samples[i] - quiet.samples[i];
  for (std::size_t i = 1; i < noise.samples.size(); ++i) {
    low += double(noise.samples[i]) * noise.samples[i];
    const double d = noise.samples[i] - noise.samples[i - 1];
    high += d * d;
  }
  EXPECT_NEAR(ToDb(SpeechRms(quiet)) - ToDb(std::sqrt(low / double(noise.samples.size()))), 10.0, 0.2);
  EXPECT_LT(high, 0.5 * low) << "white noise would have twice the power in its differences";
  EXPECT_EQ(ForRecogniser(speech, 10.0).samples, noisy.samples) << "the same noise every time";
  // The room's quiet before and after the sound.
  const std::size_t room = std::size_t(kRoomQuietSeconds * kRecogniserRate);
  ASSERT_EQ(quiet.samples.size(), 2 * room + std::size_t(2.0 * kRecogniserRate));
  for (std::size_t i = 0; i < room; ++i) ASSERT_EQ(quiet.samples[i], 0.0f) << i;
  EXPECT_GT(std::fabs(*std::max_element(quiet.samples.begin() + room, quiet.samples.begin() + room + 200,
                                        [](float a, float b) { return std::fabs(a) < std::fabs(b); })), 0.1);
}

TEST(TrimSilence, KeepsTheMarginsOfQuietRoundTheSoundPaddingWhereThereIsLess) {
  // A 0.2 s tone with `lead` seconds of silence before it and `tail` after it.
  struct Case {
    double lead, tail;
    QuietMargins keep;
    double keptBefore, keptAfter;
  } cases[] = {
      {0.5, 0.3, {0.010, 0.060}, 0.010, 0.060},  // an effect starts at once
      {0.5, 0.3, {0.300, 0.200}, 0.300, 0.200},  // a sentence keeps a breath of quiet
      {0.1, 0.05, {0.300, 0.200}, 0.300, 0.200}, // the speaker gave less: padded
      {0.0, 0.0, {0.300, 0.200}, 0.300, 0.200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lead << " s before, " << c.tail << " s after, keeping " << c.keep.before);
    const Sound tone = Tone(500, 0.5, 0.2);
    Sound s;
    s.rate = tone.rate;
    s.samples.assign(std::size_t(c.lead * s.rate), 0.0f);
    s.samples.insert(s.samples.end(), tone.samples.begin(), tone.samples.end());
    s.samples.resize(s.samples.size() + std::size_t(c.tail * s.rate), 0.0f);
    const Sound t = TrimSilence(s, c.keep);
    EXPECT_NEAR(t.Seconds(), c.keptBefore + 0.2 + c.keptAfter, 0.002);
    const auto first = std::find_if(t.samples.begin(), t.samples.end(), [](float v) { return std::fabs(v) > 0.01f; });
    EXPECT_NEAR(double(first - t.samples.begin()) / t.rate, c.keptBefore, 0.002);
    EXPECT_EQ(t.samples.back(), 0.0f);
  }
}

TEST(Recipe, ReadsLayersAndGlides) {
  Recipe r = ParseRecipe(
      "duration 0.5  # half a second\nloop\ncrossfade 0.1\n"
      "layer\n  wave saw\n  pitch 200 > 400 > 100 lin\n  lowpass 1000 q 2\n"
      "layer\n  wave noise\n  formants 300 2000 3000 > 700 1200 2500\n  repeat 0.25\n",
      "test");
  EXPECT_DOUBLE_EQ(r.duration, 0.5);
  EXPECT_TRUE(r.loop);
  ASSERT_EQ(r.layers.size(), 2u);
  EXPECT_EQ(r.layers[0].wave, Wave::Saw);
  EXPECT_DOUBLE_EQ(r.layers[0].pitch.At(0.25), 300);  // straight line from 200 to 400
  EXPECT_DOUBLE_EQ(r.layers[0].pitch.At(1.0), 100);
  ASSERT_EQ(r.layers[0].filters.size(), 1u);
  EXPECT_DOUBLE_EQ(r.layers[0].filters[0].q, 2);
  ASSERT_EQ(r.layers[1].formants.size(), 3u);
  EXPECT_DOUBLE_EQ(r.layers[1].formants[1].At(1.0), 1200);
  EXPECT_DOUBLE_EQ(r.layers[1].repeat, 0.25);
}

TEST(Recipe, ExponentialAndSteppedGlides) {
  Glide g{{100, 400}};
  EXPECT_NEAR(g.At(0.5), 200, 1e-9);
  Glide steps{{1, 2, 3}, false, true};
  EXPECT_EQ(steps.At(0.0), 1);
  EXPECT_EQ(steps.At(0.5), 2);
  EXPECT_EQ(steps.At(0.99), 3);
}

TEST(Recipe, ErrorsNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"duration 1\nlayer\n  wave bubbles\n", "test:3"},
      {"duration 1\npitch 300\n", "test:2"},
      {"duration x\n", "test:1"},
      {"duration 1\nlayer\n  gain 1 2\n", "test:3"},
      {"layer\n", "no 'duration'"},
      {"duration 0.1\nloop\ncrossfade 0.08\n", "crossfade"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      ParseRecipe(text, "test");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
  }
}

TEST(Synth, RendersPitchAndLength) {
  Recipe r = ParseRecipe("duration 0.5\nlayer\n  wave sine\n  pitch 1000\n  release 0\n", "t");
  Sound s = Render(r, 44100);
  ASSERT_EQ(s.samples.size(), 22050u);
  int crossings = 0;
  for (std::size_t i = 1; i < s.samples.size(); ++i)
    if (s.samples[i - 1] < 0 && s.samples[i] >= 0) ++crossings;
  EXPECT_NEAR(crossings, 500, 2);
}

TEST(Synth, ALoopJoinsItsEndToItsStartWithoutAClick) {
  // 0.5 s of a 441.3 Hz tone is not a whole number of cycles: cut plainly it would jump.
  const std::string tone =
      "duration 0.5\nlayer\n  wave sine\n  pitch 441.3\n  attack 0\n  release 0\n";
  Sound plain = Render(ParseRecipe(tone, "plain"), 44100);
  Sound looped = Render(ParseRecipe("loop\n" + tone, "looped"), 44100);
  ASSERT_EQ(looped.samples.size(), plain.samples.size());
  EXPECT_GT(WrapStep(plain), 3 * LargestStep(plain));
  EXPECT_LE(WrapStep(looped), 1.05 * LargestStep(looped));
}

TEST(Synth, StrikesRepeatAndTakeTheirNotesInTurn) {
  Recipe r = ParseRecipe(
      "duration 0.4\nlayer\n  wave sine\n  pitch 500 > 1000 steps\n  repeat 0.1\n  count 3\n"
      "  release 0\n",
      "t");
  Sound s = Render(r, 44100);
  auto crossingsIn = [&](double from, double to) {
    int n = 0;
    for (std::size_t i = std::size_t(from * 44100) + 1; i < std::size_t(to * 44100); ++i)
      if (s.samples[i - 1] < 0 && s.samples[i] > 0) ++n;
    return n;
  };
  EXPECT_NEAR(crossingsIn(0.0, 0.1), 50, 2);
  EXPECT_NEAR(crossingsIn(0.1, 0.2), 100, 2);
  EXPECT_NEAR(crossingsIn(0.2, 0.3), 50, 2);
  EXPECT_EQ(crossingsIn(0.3, 0.4), 0);  // three strikes only
}

std::string MidiFile(const std::string& track, int division = 96) {
  std::string out = std::string("MThd\0\0\0\6\0\0\0\1", 12);
  out += char(division >> 8);
  out += char(division & 0xff);
  out += "MTrk";
  std::uint32_t n = std::uint32_t(track.size());
  for (int s = 24; s >= 0; s -= 8) out += char((n >> s) & 0xff);
  return out + track;
}

TEST(MidiFile, SumsNotesAndTimeAcrossTempoChanges) {
  // One quarter note at 120 bpm (0.5 s), then a tempo of 60 bpm and two more quarters (2 s).
  const std::string track = std::string(
      "\x00\xB0\x07\x50"                  // volume 80
      "\x00\x90\x3C\x40"                  // note on, velocity 64
      "\x60\x3C\x00"                      // running status: note off after a quarter
      "\x00\xFF\x51\x03\x0F\x42\x40"      // tempo: 1 000 000 us per quarter
      "\x00\x90\x40\x50"                  // note on, velocity 80
      "\x81\x40\x80\x40\x00"              // note off two quarters later (192 ticks)
      "\x00\xFF\x2F\x00",
      31);
  fs::path path = TempFile("two_notes.mid");
  std::ofstream(path, std::ios::binary) << MidiFile(track);
  MidiSummary m = ReadMidiSummary(path);
  EXPECT_EQ(m.notes, 2);
  EXPECT_EQ(m.maxVelocity, 80);
  EXPECT_EQ(m.volumes, std::vector<int>{80});
  EXPECT_NEAR(m.seconds, 2.5, 1e-9);
  // The velocities of the two notes, where the levelling scales them: 22 bytes of header
  // and track header, then the events above.
  const std::vector<unsigned char> bytes = ReadMidiBytes(path);
  ASSERT_EQ(m.velocityAt.size(), 2u);
  EXPECT_EQ(m.velocityAt[0], 22u + 7);
  EXPECT_EQ(m.velocityAt[1], 22u + 7 + 3 + 7 + 4);
  EXPECT_EQ(bytes[m.velocityAt[0]], 0x40);
  EXPECT_EQ(bytes[m.velocityAt[1]], 0x50);
}

TEST(MidiFile, RejectsBrokenFiles) {
  const std::pair<const char*, std::string> cases[] = {
      {"text.mid", "not midi at all"},
      {"short_track.mid", MidiFile(std::string("\x00\xFF\x2F\x00", 4)).substr(0, 24)},
      {"cut_event.mid", MidiFile(std::string("\x00\x90\x3C", 3))},
      {"no_status.mid", MidiFile(std::string("\x00\x3C\x40\x00\xFF\x2F\x00", 7))},
  };
  for (const auto& [name, bytes] : cases) {
    fs::path path = TempFile(name);
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_THROW(ReadMidiSummary(path), std::runtime_error) << name;
  }
}

}  // namespace
}  // namespace pv::media
