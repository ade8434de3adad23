#include "timing_sound/sound.h"

#include <filesystem>
#include <system_error>

#include "platform/quoting.h"
#include "timing_sound/wav_length.h"

namespace pv {

namespace {

constexpr const char* kMidiAlias = "MyMidi";
constexpr const char* kStopSound = "com_stop.wav";

bool MusicEnabled(const Context& cx) { return cx.settings.MusicOn == 1; }

void Tell(Context& cx, const std::string& text) {
  if (cx.platform.dialogs) cx.platform.dialogs->ShowMessage(text, kProgramTitle);
}

// A file we cannot even look for counts as present: the player then stays silent.
bool SoundFileMissing(const std::string& file) {
  std::error_code error;
  const bool exists = std::filesystem::exists(file, error);
  return !error && !exists;
}

void PlaySound(Context& cx, const std::string& file, const std::string& loopMode, bool synchronous) {
  if (SoundFileMissing(file)) {
    Tell(cx, "Could't find file " + file);
    return;
  }
  const bool loop = loopMode == "LOOP";
  // The program blocks while a synchronous sound plays; show the stage as it is first.
  if (synchronous && cx.platform.presenter) cx.platform.presenter->Flush();
  if (cx.platform.audio) cx.platform.audio->PlayWav(file, loop, synchronous);
  // When a sound played on while the program went on ends (an activity's introduction): a
  // new sound replaces the one playing, and a looping one has no end.
  double& ends = cx.run.PressLog.soundEnds;
  ends = 0;
  if (!synchronous && !loop && cx.platform.clock) ends = cx.platform.clock->MonotonicSeconds() + WavSeconds(file);
}

// Opens the activity's piece and plays it; a failure is told. False when the music failed.
bool OpenAndPlayMusic(Context& cx) {
  Audio& audio = *cx.platform.audio;
  if (!audio.OpenMidi(cx.InMediaFolder(cx.run.MusicFileName), kMidiAlias)) {
    Tell(cx, "Error opening midi file!");
    return false;
  }
  if (!audio.PlayMidi(kMidiAlias)) {
    Tell(cx, "Error playing midi file!");
    return false;
  }
  return true;
}

}  // namespace

void PrepareMusic(Context& cx) {
  if (MusicEnabled(cx) && cx.platform.audio) cx.platform.audio->PrepareMidi();
}

void StartMusic(Context& cx) {
  if (!MusicEnabled(cx) || !cx.platform.audio) return;
  cx.run.MusicFailed = !OpenAndPlayMusic(cx);
}

void KeepMusicPlaying(Context& cx) {
  // Music that failed was told once; asking again at every press would stop the student.
  if (!MusicEnabled(cx) || !cx.platform.audio || cx.run.MusicFailed) return;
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
  if (!MusicEnabled(cx) || !cx.platform.audio) return;
  cx.platform.audio->CloseAll();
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
