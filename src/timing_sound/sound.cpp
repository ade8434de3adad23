// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing_sound/sound.h"

#include <algorithm>
#include <optional>

#include "base/path_names.h"
#include "base/quoting.h"
#include "base/translation.h"
#include "timing_sound/spoken_sentences.h"
#include "timing_sound/voice_recordings.h"
#include "timing_sound/wav_length.h"

namespace pv {

namespace {

constexpr const char* kMidiAlias = "MyMidi";
constexpr const char* kStopSound = "com_stop.wav";

bool MusicEnabled(const Context& cx) { return cx.settings.MusicOn == 1; }

void Tell(Context& cx, const std::string& text) {
  cx.platform.dialogs->ShowMessage(text, kProgramTitle);
}

// A file we cannot even look for counts as present: the player then stays silent.
bool SoundFileMissing(Context& cx, const std::string& file) {
  return cx.platform.files->Kind(file, Links::Followed) == FileKind::Missing;
}

// The spoken sentences (praise, introductions, the switch prompts and press sounds); every
// other WAV is an effect.
bool IsSpeech(const std::string& file) { return FindSpokenSentence(FileNameOf(file)); }

// Told once a run, at its end; the delivered voice speaks meanwhile.
void NoteUnreadable(Context& cx, const UnreadableRecording& problem) {
  std::vector<UnreadableRecording>& trouble = cx.run.VoiceTrouble;
  if (std::find(trouble.begin(), trouble.end(), problem) != trouble.end()) return;
  trouble.push_back(problem);
  cx.platform.log->Write(LogLevel::Warning, "the delivered voice speaks instead of a recording: " + problem.reason);
}

// Plays the teacher's recording of a spoken sentence, when there is one for the student:
// the seconds it lasts, or none when the delivered file is to be played.
std::optional<double> PlayRecording(Context& cx, const std::string& file, bool loop, bool synchronous) {
  if (!IsSpeech(file)) return std::nullopt;
  const SpokenVoice voice = FindVoice(*cx.platform.files, cx.DataFolder, cx.CurrentStudent, FileNameOf(file));
  if (voice.unreadable) NoteUnreadable(cx, *voice.unreadable);
  if (voice.source == VoiceSource::Delivered) return std::nullopt;
  if (!cx.platform.audio->PlayWavBytes(voice.bytes, voice.recording, loop, synchronous)) {
    NoteUnreadable(cx, {voice.recording, Fill(Translate("Voice", "%1 is not a sound the program can play"), {voice.recording})});
    return std::nullopt;
  }
  return WavBytesSeconds(voice.bytes);
}

double Gain(int percent) { return std::clamp(percent, 0, kMaxVolume) / 100.0; }

void PlaySound(Context& cx, const std::string& file, const std::string& loopMode, bool synchronous) {
  if (SoundFileMissing(cx, file)) {
    Tell(cx, Fill(Translate("Sound", "Could't find file %1"), {file}));
    return;
  }
  const bool loop = loopMode == "LOOP";
  // The program blocks while a synchronous sound plays; show the stage as it is first.
  if (synchronous) cx.platform.presenter->Flush();
  const PresentationProfile& p = cx.profile;
  cx.platform.audio->SetWavVolume(Gain(IsSpeech(file) ? p.SpeechVolume : p.EffectsVolume));
  std::optional<double> seconds = PlayRecording(cx, file, loop, synchronous);
  if (!seconds) {
    cx.platform.audio->PlayWav(file, loop, synchronous);
    seconds = WavSeconds(*cx.platform.files, file);
  }
  // When a sound played on while the program went on ends (an activity's introduction): a
  // new sound replaces the one playing, and a looping one has no end.
  double& ends = cx.run.PressLog.soundEnds;
  ends = 0;
  if (!synchronous && !loop) ends = cx.platform.clock->MonotonicSeconds() + *seconds;
}

void AddOnce(std::vector<std::string>& pieces, const std::string& piece) {
  if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) pieces.push_back(piece);
}

// The hold-ups the player has seen since it was last asked, kept for the end of the run.
void NoteHoldUps(Context& cx) {
  MusicProblems& problems = cx.run.MusicTrouble;
  for (const Audio::MusicHoldUp& holdUp : cx.platform.audio->TakeMusicHoldUps()) {
    if (holdUp.givenUp) {
      std::erase(problems.heldUp, holdUp.piece);
      AddOnce(problems.givenUp, holdUp.piece);
    } else {
      AddOnce(problems.heldUp, holdUp.piece);
    }
  }
}

// Opens the activity's piece and plays it. False when the music failed: the first failure
// of a run is told on the stage, every one at the end of the run; a message at each activity
// would stop the student's stage until a teacher came.
bool OpenAndPlayMusic(Context& cx) {
  Audio& audio = *cx.platform.audio;
  audio.SetMusicVolume(Gain(cx.profile.MusicVolume));
  const char* failure = nullptr;
  if (!audio.OpenMidi(cx.InMediaFolder(cx.run.MusicFileName), kMidiAlias)) {
    failure = PV_TEXT("Sound", "Error opening midi file!");
  } else if (!audio.PlayMidi(kMidiAlias)) {
    failure = PV_TEXT("Sound", "Error playing midi file!");
  }
  NoteHoldUps(cx);
  if (!failure) return true;
  AddOnce(cx.run.MusicTrouble.notOpened, cx.run.MusicFileName);
  if (!cx.run.MusicErrorShown) {
    cx.run.MusicErrorShown = true;
    Tell(cx, Translate("Sound", failure));
  }
  return false;
}

}  // namespace

void PrepareMusic(Context& cx) {
  if (MusicEnabled(cx)) cx.platform.audio->PrepareMidi();
}

void StartMusic(Context& cx) {
  if (!MusicEnabled(cx)) return;
  cx.run.MusicFailed = !OpenAndPlayMusic(cx);
}

void KeepMusicPlaying(Context& cx) {
  // Music that failed is not tried again at every press.
  if (!MusicEnabled(cx) || cx.run.MusicFailed) return;
  Audio& audio = *cx.platform.audio;
  // A status that cannot be had reads as 0, so closed music counts as ended and restarts.
  const long length = audio.MidiLength(kMidiAlias).value_or(0);
  const long position = audio.MidiPosition(kMidiAlias).value_or(0);
  if (position == length) {
    CloseAllMci(cx);
    cx.run.MusicFailed = !OpenAndPlayMusic(cx);
  }
}

void CloseAllMci(Context& cx) {
  if (!MusicEnabled(cx)) return;
  cx.platform.audio->CloseAll();
  NoteHoldUps(cx);
}

void PlaySoundSync(Context& cx, const std::string& file, const std::string& loopMode) {
  PlaySound(cx, file, loopMode, true);
}

void PlaySoundAsync(Context& cx, const std::string& file, const std::string& loopMode) {
  PlaySound(cx, file, loopMode, false);
}

void StopSound(Context& cx) { PlaySoundSync(cx, kStopSound, "DONT_LOOP"); }

std::string QuoteForMci(const std::string& text) { return outerQuote(text); }

}  // namespace pv
