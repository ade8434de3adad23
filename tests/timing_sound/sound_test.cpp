// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing_sound/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/driver.h"
#include "runtime/run_end_message.h"
#include "support/harness.h"

namespace pv {
namespace {

using Log = std::vector<std::string>;

struct SoundTest : ::testing::Test {
  test::Harness h;
  void SetUp() override {
    h.Touch("com_stop.wav");
    h.cx.run.MusicFileName = "circus.mid";
  }
  std::string Music() const { return (h.folder / "circus.mid").string(); }
};

// The student's loudness goes to the player with each sound: speech (praise, introductions,
// the switch prompts) at the speech volume, every other WAV at the effects volume, the music
// at the music volume. Without a profile everything plays at the level it was made at.
TEST_F(SoundTest, EachSoundPlaysAtTheStudentsVolumeForItsKind) {
  const struct {
    const char* file;
    double gain;  // with speech 40 %, effects 70 %
  } sounds[] = {{"aobj_say_good_job.wav", 0.4}, {"aobj_switch_press_red.wav", 0.4}, {"aobj_switch_any_key.wav", 0.4},
                {"aobj_ball.wav", 0.7}, {"aobj_sounds_cat.wav", 0.7}, {"com_stop.wav", 0.7}};
  for (const auto& sound : sounds) h.Touch(sound.file);
  for (const auto& sound : sounds) PlaySoundAsync(h.cx, sound.file, "DONT_LOOP");
  StartMusic(h.cx);
  EXPECT_EQ(h.audio.wavVolumes, std::vector<double>(std::size(sounds), 1.0));
  EXPECT_EQ(h.audio.musicVolume, 1.0);

  h.audio.wavVolumes.clear();
  h.cx.profile.SpeechVolume = 40;
  h.cx.profile.EffectsVolume = 70;
  h.cx.profile.MusicVolume = 0;
  for (const auto& sound : sounds) PlaySoundAsync(h.cx, (h.folder / sound.file).string(), "DONT_LOOP");
  ASSERT_EQ(h.audio.wavVolumes.size(), std::size(sounds));
  for (std::size_t i = 0; i < std::size(sounds); ++i) EXPECT_DOUBLE_EQ(h.audio.wavVolumes[i], sounds[i].gain) << sounds[i].file;
  CloseAllMci(h.cx);
  StartMusic(h.cx);
  EXPECT_EQ(h.audio.musicVolume, 0.0);
  for (const auto& sound : sounds) EXPECT_EQ(h.Read(sound.file).size(), 1u) << "the files are left as they are";
}

TEST_F(SoundTest, LoopingEffectEndsWhenTheStopSoundStarts) {
  h.Touch("drum.wav");
  PlaySoundAsync(h.cx, "drum.wav", "LOOP");
  StopSound(h.cx);
  EXPECT_EQ(h.audio.log, (Log{"wav drum.wav loop async", "wav com_stop.wav once sync"}));
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(SoundTest, OnlyTheExactWordLoopRepeats) {
  h.Touch("a.wav");
  const struct {
    std::string mode;
    bool sync;
    std::string logged;
  } cases[] = {
      {"LOOP", false, "wav a.wav loop async"},       {"Dont_LOOP", false, "wav a.wav once async"},
      {"DONT_LOOP", true, "wav a.wav once sync"},    {"loop", false, "wav a.wav once async"},
      {"LOOP ", false, "wav a.wav once async"},      {"", true, "wav a.wav once sync"},
  };
  for (const auto& c : cases) {
    h.audio.log.clear();
    if (c.sync) {
      PlaySoundSync(h.cx, "a.wav", c.mode);
    } else {
      PlaySoundAsync(h.cx, "a.wav", c.mode);
    }
    EXPECT_EQ(h.audio.log, Log{c.logged}) << "mode '" << c.mode << "'";
  }
}

TEST_F(SoundTest, MissingFileIsReportedAndNothingPlays) {
  PlaySoundSync(h.cx, "nothere.wav", "DONT_LOOP");
  const std::string full = (h.folder / "gone.wav").string();
  PlaySoundAsync(h.cx, full, "LOOP");
  EXPECT_EQ(h.dialogs.messages, (Log{"Could't find file nothere.wav", "Could't find file " + full}));
  EXPECT_TRUE(h.audio.log.empty());
}

TEST_F(SoundTest, MissingStopSoundIsReportedEveryTime) {
  std::filesystem::remove(h.folder / "com_stop.wav");
  StopSound(h.cx);
  StopSound(h.cx);
  EXPECT_EQ(h.dialogs.messages, (Log{"Could't find file com_stop.wav", "Could't find file com_stop.wav"}));
}

TEST_F(SoundTest, SynchronousSoundTakesItsTimeShowsTheStageAndHoldsBackPresses) {
  h.Touch("reward.wav");
  h.events.Press(32);
  const double before = h.clock.Now();
  PlaySoundSync(h.cx, "reward.wav", "DONT_LOOP");
  EXPECT_GE(h.clock.Now() - before, h.audio.syncDuration);
  EXPECT_EQ(h.presenter.flushes, 1);
  EXPECT_EQ(h.events.Calls(), 0);
  EXPECT_FALSE(h.events.Empty());
}

TEST_F(SoundTest, StartMusicOpensTheProgramFolderFileAndPlaysIt) {
  StartMusic(h.cx);
  EXPECT_EQ(h.audio.log, (Log{"midi open " + Music() + " MyMidi", "midi play MyMidi"}));
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(SoundTest, MusicFailuresAreReportedAndTheCallerGoesOn) {
  h.audio.openSucceeds = false;
  StartMusic(h.cx);
  EXPECT_EQ(h.audio.log, Log{"midi open " + Music() + " MyMidi"});
  EXPECT_EQ(h.dialogs.messages, Log{"Error opening midi file!"});
  h.audio.openSucceeds = true;
  h.audio.playSucceeds = false;
  h.cx.run.MusicErrorShown = false;  // as at the start of a run
  StartMusic(h.cx);
  EXPECT_EQ(h.dialogs.messages, (Log{"Error opening midi file!", "Error playing midi file!"}));
}

TEST_F(SoundTest, MusicOffSendsNothingAtAll) {
  for (std::int16_t off : {0, 2, -1}) {
    h.cx.settings.MusicOn = off;
    StartMusic(h.cx);
    KeepMusicPlaying(h.cx);
    CloseAllMci(h.cx);
    EXPECT_TRUE(h.audio.log.empty()) << "MusicOn " << off;
    EXPECT_TRUE(h.dialogs.messages.empty());
  }
}

TEST_F(SoundTest, KeepMusicPlayingRestartsOnlyAPieceAtItsEnd) {
  StartMusic(h.cx);
  h.audio.midiLength = 1000;
  h.audio.midiPosition = 999;
  h.audio.log.clear();
  KeepMusicPlaying(h.cx);
  EXPECT_EQ(h.audio.log, (Log{"midi length MyMidi", "midi position MyMidi"}));

  h.audio.midiPosition = 1000;
  h.audio.log.clear();
  KeepMusicPlaying(h.cx);
  EXPECT_EQ(h.audio.log, (Log{"midi length MyMidi", "midi position MyMidi", "midi close all",
                              "midi open " + Music() + " MyMidi", "midi play MyMidi"}));
}

TEST_F(SoundTest, KeepMusicPlayingWithClosedMusicStartsItAgain) {
  KeepMusicPlaying(h.cx);
  EXPECT_EQ(h.audio.log, (Log{"midi length MyMidi", "midi position MyMidi", "midi close all",
                              "midi open " + Music() + " MyMidi", "midi play MyMidi"}));
}

// A piece that cannot be opened or played (missing, broken, or refused by the player) is told
// once; the activity then goes on without music, whatever the student presses.
// Three activities with music, the first and the last with the same piece.
const char* const kPieces[] = {"circus.mid", "pool.mid", "circus.mid"};
int activitiesRun = 0;
void ActivityWithMusic(Context& cx) {
  cx.run.MusicFileName = kPieces[activitiesRun++];
  StartMusic(cx);
  for (int press = 0; press < 4; ++press) KeepMusicPlaying(cx);
  CloseAllMci(cx);
  if (activitiesRun == 3) cx.run.QuitRequested = 1;
}

// A message on the student's stage waits for a teacher: music that cannot be played is told
// there once in a run, and every piece of it when the run is over.
TEST_F(SoundTest, MusicThatFailedIsToldOnceARunAndEveryPieceOfItAtTheEnd) {
  const struct {
    const char* name;
    bool opens, plays;
    std::string message;
  } cases[] = {
      {"open fails", false, true, "Error opening midi file!"},
      {"play fails", true, false, "Error playing midi file!"},
  };
  const Segment three[] = {{2, "one", ActivityWithMusic}, {3, "two", ActivityWithMusic}, {4, "three", ActivityWithMusic}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::Harness fresh;
    fresh.Touch("com_stop.wav");
    fresh.audio.openSucceeds = c.opens;
    fresh.audio.playSucceeds = c.plays;
    for (int run = 1; run <= 2; ++run) {
      activitiesRun = 0;
      for (const Segment& s : three) fresh.cx.run.SegmentSelected[s.Number] = 1;
      RunActivities(fresh.cx, three);
      EXPECT_EQ(fresh.dialogs.messages, Log(run, c.message)) << "once in each run";
      EXPECT_EQ(std::count_if(fresh.audio.log.begin(), fresh.audio.log.end(),
                              [](const std::string& line) { return line.starts_with("midi open"); }),
                3 * run)
          << "tried once in each activity, not at each press";
      EXPECT_EQ(fresh.cx.run.MusicTrouble.notOpened, (Log{"circus.mid", "pool.mid"}));
      const std::string told = TakeRunEndMessage(fresh.cx.run);
      for (const char* piece : {"\"circus.mid\" and \"pool.mid\"", "could not be opened"}) {
        EXPECT_NE(told.find(piece), std::string::npos) << told;
      }
    }
  }
}

TEST_F(SoundTest, MusicPlayingAgainAfterAFailureIsKeptPlaying) {
  h.audio.openSucceeds = false;
  StartMusic(h.cx);
  h.audio.openSucceeds = true;
  StartMusic(h.cx);
  h.audio.midiPosition = h.audio.midiLength;
  h.audio.log.clear();
  KeepMusicPlaying(h.cx);
  EXPECT_EQ(h.audio.log.back(), "midi play MyMidi");
  EXPECT_EQ(h.dialogs.messages, Log{"Error opening midi file!"});
}

// Counts the calls that say music is coming.
struct PreparingAudio : test::FakeAudio {
  void PrepareMidi() override { ++prepared; }
  int prepared = 0;
};

TEST_F(SoundTest, PrepareMusicReadiesThePlayerOnlyWithMusicOn) {
  for (std::int16_t musicOn : {1, 2, 0}) {
    PreparingAudio audio;
    h.cx.platform.audio = &audio;
    h.cx.settings.MusicOn = musicOn;
    PrepareMusic(h.cx);
    EXPECT_EQ(audio.prepared, musicOn == 1 ? 1 : 0) << "MusicOn " << musicOn;
    EXPECT_TRUE(audio.log.empty());
  }
  h.cx.platform.audio = &h.audio;
}

TEST(QuoteForMci, WrapsInDoubleQuotesOnce) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"abc", "\"abc\""},
      {"\"abc\"", "\"abc\""},
      {"\"abc", "\"abc\""},
      {"abc\"", "\"abc\""},
      {"", "\"\""},
      {"\"", "\"\""},
      {"/home/a teacher/circus.mid", "\"/home/a teacher/circus.mid\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteForMci(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace pv
