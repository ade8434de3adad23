// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/audio_device.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/audio_wav.h"
#include "test_sounds.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using namespace std::chrono_literals;

// Below this a buffer is silence (the synthesiser's reverb leaves a trace of noise).
constexpr float kSilence = 1e-4f;

// The loudest sample of every buffer the device rendered, in order.
struct RenderLog {
  void Attach(DesktopAudio& audio) {
    audio.SetRenderObserver([this](const float* samples, int frames) {
      float peak = 0, apart = 0;
      for (int i = 0; i < 2 * frames; ++i) peak = std::max(peak, std::fabs(samples[i]));
      for (int i = 0; i < frames; ++i) apart = std::max(apart, std::fabs(samples[2 * i] - samples[2 * i + 1]));
      std::lock_guard lock(mutex);
      peaks.push_back(peak);
      channelsApart = std::max(channelsApart, apart);
    });
  }
  // The most the left and right channels of one frame differed by.
  float ChannelsApart() {
    std::lock_guard lock(mutex);
    return channelsApart;
  }
  std::size_t Buffers() {
    std::lock_guard lock(mutex);
    return peaks.size();
  }
  float PeakSince(std::size_t buffer) {
    std::lock_guard lock(mutex);
    float peak = 0;
    for (std::size_t i = buffer; i < peaks.size(); ++i) peak = std::max(peak, peaks[i]);
    return peak;
  }
  // Waits (a bounded time) until the device has rendered `count` more buffers.
  void WaitForBuffers(std::size_t count) {
    const std::size_t target = Buffers() + count;
    for (int i = 0; i < 1000 && Buffers() < target; ++i) std::this_thread::sleep_for(5ms);
    ASSERT_GE(Buffers(), target) << "the audio device stopped rendering";
  }
  std::mutex mutex;
  std::vector<float> peaks;
  float channelsApart = 0;
};

TEST(LoadWavClip, ConvertsAnyRateAndChannelCountToTheDeviceFormat) {
  TempFolder folder;
  const struct {
    int rate, channels, bits;
  } cases[] = {{22050, 1, 16}, {48000, 2, 8}, {44100, 2, 16}, {8000, 1, 8}};
  for (const auto& c : cases) {
    const fs::path file = folder.path / "tone.wav";
    test::WriteToneWav(file, c.rate, c.channels, c.bits, 0.25);
    std::string error;
    const auto clip = LoadWavClip(file.string(), 44100, 2, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels, c.channels == 1 ? 1 : 2) << "a mono sound is kept mono, anything else as the device";
    EXPECT_NEAR(static_cast<double>(clip->Frames()), 0.25 * 44100, 0.25 * 44100 * 0.02)
        << c.rate << " Hz, " << c.channels << " channels, " << c.bits << " bits";
    float peak = 0;
    for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.5, 0.05);
    // A change of rate converts in room well beyond the sound; the clip keeps no more than it fills.
    EXPECT_LE(clip->samples.capacity(), clip->samples.size() * 5 / 4) << c.rate << " Hz: room kept beyond the sound";
  }
}

// A mono sound kept as one channel holds what each channel of the same sound in stereo holds,
// whatever the rate it is converted from.
TEST(LoadWavClip, AMonoSoundHoldsWhatEachChannelOfItInStereoHolds) {
  TempFolder folder;
  for (const int rate : {44100, 22050, 48000}) {
    std::optional<WavClip> clips[2];
    for (const int channels : {1, 2}) {
      const fs::path file = folder.path / ("tone" + std::to_string(channels) + ".wav");
      test::WriteToneWav(file, rate, channels, 16, 0.25);
      std::string error;
      clips[channels - 1] = LoadWavClip(file.string(), 44100, 2, error);
      ASSERT_TRUE(clips[channels - 1]) << error;
    }
    const WavClip &mono = *clips[0], &stereo = *clips[1];
    ASSERT_EQ(mono.Frames(), stereo.Frames()) << rate;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < mono.Frames(); ++i) {
      differ += mono.samples[i] != stereo.samples[2 * i] || mono.samples[i] != stereo.samples[2 * i + 1];
    }
    EXPECT_EQ(differ, 0u) << rate << " Hz: frames of the mono sound unlike the stereo one's";
  }
}

// What is not a WAV, a WAV with no frames at the device's rate (one sample at 48 kHz, or
// none at all), and one whose rate of one frame a second makes 650 samples last eleven
// minutes: refused with a reason, so that playing it is silent like a missing file.
TEST(LoadWavClip, RefusesWhatIsNotAWavOrHoldsNoSoundOrLastsTooLong) {
  TempFolder folder;
  test::WriteToneMidi(folder.path / "not a wav.wav");
  test::WriteToneWav(folder.path / "no frames.wav", 44100, 2, 16, 0);
  test::WriteToneWav(folder.path / "eleven minutes.wav", 1, 1, 16, 650);
  const fs::path hostile = fs::path(std::getenv("PARVENDAL_SOURCE_DIR")) / "tests/fixtures/hostile";
  for (const fs::path& file : {folder.path / "not a wav.wav", folder.path / "no frames.wav",
                               folder.path / "eleven minutes.wav", hostile / "one-sample-48k.wav",
                               folder.path / "missing.wav"}) {
    std::string error;
    EXPECT_FALSE(LoadWavClip(file.string(), 44100, 2, error)) << file;
    EXPECT_FALSE(error.empty()) << file;
  }
}

// A short WAV whose data chunk, or whose format chunk, claims 4 GB: refused for what it claims,
// before anything of that size is asked for.
TEST(LoadWavClip, RefusesAChunkThatClaimsMoreThanTheFileHolds) {
  TempFolder folder;
  const fs::path file = folder.path / "claims 4 GB.wav";
  for (const char* chunk : {"data", "fmt "}) {
    test::WriteToneWav(file, 22050, 1, 16, 0.2);
    std::fstream wav(file, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(wav)), std::istreambuf_iterator<char>());
    const std::size_t at = bytes.find(chunk);
    ASSERT_NE(at, std::string::npos) << chunk;
    wav.seekp(static_cast<std::streamoff>(at + 4));
    wav.write("\xf0\xff\xff\xff", 4);
    wav.close();
    std::string error;
    EXPECT_FALSE(LoadWavClip(file.string(), 44100, 2, error)) << chunk;
    EXPECT_EQ(error, "its \"" + std::string(chunk) + "\" chunk claims 4294967280 bytes, more than the file holds");
  }
}

struct DesktopAudioTest : ::testing::Test {
  TempFolder folder;
  RenderLog rendered;  // outlives the device, whose audio thread writes to it
  DesktopAudio audio;
  void SetUp() override { rendered.Attach(audio); }
  std::string Wav(double seconds) {
    const fs::path file = folder.path / ("tone " + std::to_string(seconds) + ".wav");
    test::WriteToneWav(file, 22050, 1, 16, seconds);
    return file.string();
  }
};

TEST_F(DesktopAudioTest, SynchronousWavIsRenderedAndTakesItsDuration) {
  const std::string wav = Wav(0.3);
  const std::size_t before = rendered.Buffers();
  const auto start = std::chrono::steady_clock::now();
  audio.PlayWav(wav, false, true);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_NEAR(rendered.PeakSince(before), 0.5, 0.05);
  EXPECT_EQ(rendered.ChannelsApart(), 0.0f) << "a mono sound plays alike on both channels";
  // Played once: what follows is silence.
  const std::size_t after = rendered.Buffers() + 1;  // skip a buffer that may hold the tail
  rendered.WaitForBuffers(4);
  EXPECT_LT(rendered.PeakSince(after), kSilence);
}

TEST_F(DesktopAudioTest, LoopingWavRepeatsUntilAnotherReplacesIt) {
  const fs::path hostile = fs::path(std::getenv("PARVENDAL_SOURCE_DIR")) / "tests/fixtures/hostile";
  // Neither can be played: silent, but each replaces the loop.
  for (const fs::path& replacement : {folder.path / "missing.wav", hostile / "one-sample-48k.wav"}) {
    audio.PlayWav(Wav(0.05), true, false);
    rendered.WaitForBuffers(12);  // about a quarter of a second: five passes of the sound
    const std::size_t late = rendered.Buffers() - 2;
    EXPECT_NEAR(rendered.PeakSince(late), 0.5, 0.05);

    audio.PlayWav(replacement.string(), false, true);
    const std::size_t after = rendered.Buffers() + 1;
    rendered.WaitForBuffers(4);
    EXPECT_LT(rendered.PeakSince(after), kSilence) << replacement;
  }
}

TEST_F(DesktopAudioTest, MidiPlaysToItsEndWherePositionEqualsLength) {
  const fs::path midi = folder.path / "a piece.mid";
  test::WriteToneMidi(midi);
  ASSERT_TRUE(audio.OpenMidi(midi.string(), "MyMidi"));
  const std::size_t before = rendered.Buffers();
  ASSERT_TRUE(audio.PlayMidi("MyMidi"));
  EXPECT_EQ(audio.MidiLength("MyMidi"), test::kToneMidiTicks);
  EXPECT_LT(audio.MidiPosition("MyMidi").value_or(-1), test::kToneMidiTicks);

  long position = 0;
  for (int i = 0; i < 300 && position != test::kToneMidiTicks; ++i) {
    std::this_thread::sleep_for(10ms);
    position = audio.MidiPosition("MyMidi").value_or(-1);
    ASSERT_LE(position, test::kToneMidiTicks);
  }
  EXPECT_EQ(position, test::kToneMidiTicks);
  EXPECT_EQ(audio.MidiLength("MyMidi"), test::kToneMidiTicks);
  const float peak = rendered.PeakSince(before);
  EXPECT_GT(peak, 0.01f) << "the music was silent";
  EXPECT_LT(peak, 0.5f) << "the music is not under the speech";

  audio.CloseAll();
  EXPECT_EQ(audio.MidiLength("MyMidi"), std::nullopt);
  EXPECT_EQ(audio.MidiPosition("MyMidi"), std::nullopt);
  EXPECT_FALSE(audio.PlayMidi("MyMidi"));

  // Restarting a piece that has ended is closing it and opening it again.
  ASSERT_TRUE(audio.OpenMidi(midi.string(), "MyMidi"));
  ASSERT_TRUE(audio.PlayMidi("MyMidi"));
  EXPECT_LT(audio.MidiPosition("MyMidi").value_or(-1), test::kToneMidiTicks);
}

TEST_F(DesktopAudioTest, APieceStartedRightAfterStartUpPlaysItsFirstNote) {
  // Nothing of the music has started yet: the synthesiser and its soundfont start now, and
  // the piece must wait for them rather than run on unheard.
  const fs::path midi = folder.path / "one note.mid";
  test::WriteToneMidi(midi, {60});
  ASSERT_TRUE(audio.OpenMidi(midi.string(), "MyMidi"));
  ASSERT_TRUE(audio.PlayMidi("MyMidi"));
  long position = 0;
  for (int i = 0; i < 500 && position != test::kToneMidiTicks; ++i) {
    std::this_thread::sleep_for(10ms);
    position = audio.MidiPosition("MyMidi").value_or(-1);
  }
  ASSERT_EQ(position, test::kToneMidiTicks);
  EXPECT_GT(rendered.PeakSince(0), 0.01f) << "the one note of the piece was not heard";
}

TEST_F(DesktopAudioTest, MidiThatCannotBeOpenedFails) {
  const std::string notMidi = Wav(0.01);
  EXPECT_FALSE(audio.OpenMidi((folder.path / "missing.mid").string(), "MyMidi"));
  EXPECT_FALSE(audio.OpenMidi(notMidi, "MyMidi"));
  EXPECT_FALSE(audio.PlayMidi("MyMidi"));
  EXPECT_EQ(audio.MidiLength("MyMidi"), std::nullopt);
}

// A synthesiser that sounds a steady level while a piece is open, counting how many of its
// kind are alive.
class CountedMusic : public MusicSynthesiser {
 public:
  static constexpr float kLevel = 0.25f;
  explicit CountedMusic(std::atomic<int>& alive) : alive_(alive) { ++alive_; }
  ~CountedMusic() override { --alive_; }
  void LoadInstruments(const MidiFacts&, const std::string&) override {}
  bool Open(const std::string&, const std::vector<std::uint8_t>&, const MidiFacts&, const std::string&) override {
    open_ = true;
    return true;
  }
  bool Play(const std::string&) override { return true; }
  std::optional<long> Tick(const std::string&) const override { return 0; }
  bool Done(const std::string&) const override { return false; }
  void CloseAll() override { open_ = false; }
  void Render(float* out, int frames) override { std::fill(out, out + 2 * frames, open_ ? kLevel : 0.0f); }

 private:
  std::atomic<int>& alive_;
  bool open_ = false;
};

TEST(ReleasedMusic, EndsItsSynthesiserOnlyWithNoPieceOpenAndTheNextPieceStartsANewOne) {
  TempFolder folder;
  const fs::path midi = folder.path / "piece.mid";
  test::WriteToneMidi(midi);
  std::atomic<int> alive{0}, made{0};
  RenderLog rendered;
  DesktopAudio audio([&](int, bool) {
    ++made;
    return std::make_unique<CountedMusic>(alive);
  });
  rendered.Attach(audio);
  const auto heard = [&] {
    const std::size_t from = rendered.Buffers();
    for (int i = 0; i < 200 && rendered.PeakSince(from) < CountedMusic::kLevel * 0.9f; ++i) {
      std::this_thread::sleep_for(10ms);
    }
    return rendered.PeakSince(from) >= CountedMusic::kLevel * 0.9f;
  };

  ASSERT_TRUE(audio.OpenMidi(midi.string(), "MyMidi"));
  ASSERT_TRUE(audio.PlayMidi("MyMidi"));
  ASSERT_TRUE(heard());
  audio.Release();
  EXPECT_EQ(alive, 1) << "a piece is open: its synthesiser stays";
  EXPECT_TRUE(heard()) << "and the piece plays on";

  audio.CloseAll();
  audio.Release();
  EXPECT_EQ(alive, 0) << "nothing open: the synthesiser has ended";
  EXPECT_EQ(made, 1);

  ASSERT_TRUE(audio.OpenMidi(midi.string(), "MyMidi"));
  ASSERT_TRUE(audio.PlayMidi("MyMidi"));
  EXPECT_TRUE(heard()) << "the next piece is heard, from a new synthesiser";
  EXPECT_EQ(made, 2);
}

TEST_F(DesktopAudioTest, WithoutASoundCardSoundIsOff) {
  // The tests run on SDL's dummy driver.
  EXPECT_FALSE(audio.SoundIsOn());
}

// The loudness set for a student is applied by the player: what reaches the sound device
// (SDL's disk driver writes it to a file) at 50 % is 6 dB below what it is at 100 %, for a
// WAV and for the music alike, and the sound files stay as they are.
class LoudnessOnTheDevice : public ::testing::Test {
 protected:
  // Everything one player sent to the device while `play` ran, as its power (mean square).
  double PowerOf(double wavGain, double musicGain, const std::function<void(DesktopAudio&)>& play) {
    const fs::path output = folder.path / ("device " + std::to_string(++runs_) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
      DesktopAudio audio;
      audio.SetWavVolume(wavGain);
      audio.SetMusicVolume(musicGain);
      play(audio);
    }
    std::ifstream in(output, std::ios::binary);
    std::vector<float> samples;
    for (float sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
    EXPECT_GT(samples.size(), 44100u / 10) << "the device was given sound";
    double power = 0;
    float peak = 0;
    for (float sample : samples) {
      power += static_cast<double>(sample) * sample;
      peak = std::max(peak, std::fabs(sample));
    }
    EXPECT_LE(peak, 1.0f) << "the device is fed floats at full scale 1";
    peaks.push_back(peak);
    return power;
  }
  static double Decibels(double power, double reference) { return 10 * std::log10(power / reference); }

  TempFolder folder;
  std::vector<float> peaks;

 private:
  int runs_ = 0;
};

TEST_F(LoudnessOnTheDevice, HalfTheVolumeIsSixDecibelsDownForAWavAndForTheMusic) {
  const fs::path wav = folder.path / "tone.wav";
  test::WriteToneWav(wav, 22050, 1, 16, 0.4);
  const auto bytesBefore = fs::file_size(wav);
  const auto playWav = [&](DesktopAudio& audio) { audio.PlayWav(wav.string(), false, true); };
  const double full = PowerOf(1.0, 1.0, playWav);
  const double half = PowerOf(0.5, 1.0, playWav);
  EXPECT_NEAR(peaks[0], 0.5, 0.05) << "the tone is at half of full scale";
  EXPECT_NEAR(Decibels(half, full), -6.02, 0.2);
  EXPECT_EQ(fs::file_size(wav), bytesBefore);
  EXPECT_NEAR(Decibels(PowerOf(1.0, 0.5, playWav), full), 0.0, 0.2) << "the music's volume leaves the WAV alone";

  const fs::path midi = folder.path / "piece.mid";
  test::WriteToneMidi(midi);
  const auto playMusic = [&](DesktopAudio& audio) {
    ASSERT_TRUE(audio.OpenMidi(midi.string(), "MyMidi"));
    ASSERT_TRUE(audio.PlayMidi("MyMidi"));
    for (int i = 0; i < 500 && audio.MidiPosition("MyMidi").value_or(0) != test::kToneMidiTicks; ++i) {
      std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(300ms);  // the last note's tail
    audio.CloseAll();
  };
  const double music = PowerOf(1.0, 1.0, playMusic);
  const double quieter = PowerOf(1.0, 0.5, playMusic);
  EXPECT_GT(music, 0);
  EXPECT_NEAR(Decibels(quieter, music), -6.02, 0.5);
}

// With nothing sounding the device is closed, so that SDL's audio thread does not wake for
// every buffer of silence; the next sound opens it again and is given to the device whole,
// from its first frame (SDL's disk driver writes what the device gets to a file, which each
// opening of the device starts afresh).
TEST(SilentDevice, ClosedAfterASoundTheNextSoundOpensItAgainAndIsGivenWhole) {
  TempFolder folder;
  const fs::path wav = folder.path / "tone.wav";
  constexpr double kSeconds = 0.3;
  test::WriteToneWav(wav, 44100, 2, 16, kSeconds);
  const std::string bytes = ReadBytes(wav);
  // The next sound is a delivered file, or a recording whose bytes are already read.
  const std::function<void(DesktopAudio&)> nextSounds[] = {
      [&](DesktopAudio& audio) { audio.PlayWav(wav.string(), false, true); },
      [&](DesktopAudio& audio) { EXPECT_TRUE(audio.PlayWavBytes(bytes, "recording.wav", false, true)); },
  };
  for (std::size_t n = 0; n < std::size(nextSounds); ++n) {
    SCOPED_TRACE(n == 0 ? "a file" : "a recording's bytes");
    const fs::path output = folder.path / ("device" + std::to_string(n) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
      DesktopAudio audio;
      audio.PlayWav(wav.string(), false, true);
      audio.CloseWhenSilent();
      EXPECT_FALSE(audio.DeviceIsOpen());
      nextSounds[n](audio);
      EXPECT_TRUE(audio.DeviceIsOpen());
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream in(output, std::ios::binary);
    std::vector<float> samples;
    for (float sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
    std::size_t first = samples.size(), last = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      if (std::fabs(samples[i]) <= kSilence) continue;
      first = std::min(first, i);
      last = i;
    }
    ASSERT_LT(first, samples.size()) << "the second sound was not given to the device";
    // SDL may give the device one buffer of silence while it waits, paused, for the sound.
    EXPECT_LT(first / 2, 2 * 1024u) << "the sound starts in the first or second buffer after the device opened";
    EXPECT_NEAR(static_cast<double>(last - first) / 2, kSeconds * 44100, 8) << "the sound is whole";
  }
}

// What the program holds in the heap and in blocks of their own.
std::size_t BytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// A sound that has played needs its samples no more: a synchronous one lets them go as it
// ends, any other when the device closes after the silence.
TEST(SilentDevice, ASoundThatHasPlayedLetsItsSamplesGo) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine, out of the C library's count";
#endif
  TempFolder folder;
  const fs::path wav = folder.path / "gong.wav";
  constexpr double kSeconds = 1.5;
  test::WriteToneWav(wav, 44100, 1, 16, kSeconds);
  // However the samples are held, they take at least the file's 16 bits each.
  constexpr std::size_t kLeast = static_cast<std::size_t>(kSeconds * 44100) * 2;
  const fs::path click = folder.path / "click.wav";
  test::WriteToneWav(click, 44100, 1, 16, 0.05);
  DesktopAudio audio;
  audio.PlayWav(click.string(), false, true);  // the device and what it holds, opened
  const std::size_t before = BytesInUse();
  audio.PlayWav(wav.string(), false, true);
  EXPECT_LT(BytesInUse() - std::min(before, BytesInUse()), kLeast / 2) << "held after a synchronous sound ended";

  audio.PlayWav(wav.string(), false, false);
  std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds + 0.5));
  const std::size_t played = BytesInUse();
  audio.CloseWhenSilent();
  ASSERT_FALSE(audio.DeviceIsOpen());
  EXPECT_GE(played - std::min(played, BytesInUse()), kLeast) << "not let go when the device closed";
  audio.PlayWav(wav.string(), false, true);
  EXPECT_TRUE(audio.DeviceIsOpen()) << "and the next sound opens it again";
}

TEST(SilentDevice, ClosesOnlyWhenNothingHasSoundedForAWhile) {
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  TempFolder folder;
  const fs::path shortSound = folder.path / "short.wav", loop = folder.path / "loop.wav";
  test::WriteToneWav(shortSound, 22050, 1, 16, 0.05);
  test::WriteToneWav(loop, 22050, 1, 16, 0.2);
  const fs::path midi = folder.path / "piece.mid";
  test::WriteToneMidi(midi);
  DesktopAudio audio;
  const auto openAfter = [&](double seconds) {
    QTest::qWait(static_cast<int>(seconds * 1000));
    return audio.DeviceIsOpen();
  };
  constexpr double kSilence = DesktopAudio::kSilenceBeforeCloseMs / 1000.0;

  audio.PlayWav(shortSound.string(), false, false);
  EXPECT_TRUE(openAfter(kSilence - 0.5)) << "not closed before the silence has lasted";
  EXPECT_FALSE(openAfter(1.0)) << "closed once it has";

  audio.PlayWav(loop.string(), true, false);
  EXPECT_TRUE(openAfter(kSilence + 1.0)) << "a looping sound sounds on";
  audio.PlayWav(shortSound.string(), false, false);
  ASSERT_TRUE(audio.OpenMidi(midi.string(), "MyMidi"));
  ASSERT_TRUE(audio.PlayMidi("MyMidi"));
  EXPECT_TRUE(openAfter(kSilence + 1.0)) << "an open piece keeps the device, even once it has played";
  audio.CloseAll();
  EXPECT_FALSE(openAfter(kSilence + 0.5));
}

}  // namespace
}  // namespace pv
