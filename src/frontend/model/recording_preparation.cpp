// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/recording_preparation.h"

#include "formats/loudness.h"
#include "formats/mono_wav.h"
#include "formats/sound_decoding.h"

namespace pv {

PreparedRecording PrepareRecording(const Sound& heard) {
  PreparedRecording prepared;
  prepared.seconds = heard.Seconds();
  if (heard.rate <= 0 || heard.Seconds() < 0.1) {
    prepared.refusal = RecordingRefusal::TooShort;
    return prepared;
  }
  // A file's length is told as it is; a hundredth over is the rounding of its last frame.
  if (heard.Seconds() > kLongestRecordingSeconds + 0.01) {
    prepared.refusal = RecordingRefusal::TooLong;
    return prepared;
  }
  // Nothing stands out of the room's own sound: levelling it would only raise the hiss to
  // the loudness of speech.
  if (!FindVoice(heard)) {
    prepared.refusal = RecordingRefusal::Silent;
    return prepared;
  }
  prepared.wav = MonoWav16(LevelSpokenSentence(heard, SentenceSource::Recorded));
  return prepared;
}

PreparedRecording PrepareRecordingFile(const std::string& bytes, const SoundFileLibrary& reader) {
  const DecodedSound decoded = DecodeSound(reader, bytes, kLongestRecordingSeconds + 0.01);
  if (decoded.tooLong) {
    PreparedRecording prepared;
    prepared.refusal = RecordingRefusal::TooLong;
    prepared.seconds = decoded.seconds;
    return prepared;
  }
  if (!decoded.sound) {
    PreparedRecording prepared;
    prepared.refusal = decoded.noLibrary ? RecordingRefusal::NoReader : RecordingRefusal::Unreadable;
    prepared.detail = decoded.error;
    return prepared;
  }
  return PrepareRecording(*decoded.sound);
}

}  // namespace pv
