// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A teacher's recording of a sentence, from the microphone or from a sound file, made into
// what the program plays: the delivered voice's format (16-bit mono WAV at the program's
// rate), the silence before and after cut to the margins the delivered sentences keep, and
// levelled to the delivered voice's loudness. Or refused, with the reason.

#include <cstddef>
#include <string>

#include "formats/mono_sound.h"
#include "formats/sound_file_library.h"

namespace pv {

// No recording is longer, from the microphone or from a file.
inline constexpr double kLongestRecordingSeconds = 15.0;
// A chosen file larger than this is refused unread: fifteen seconds of the largest WAV.
inline constexpr std::size_t kLargestChosenSoundFile = 64 * 1024 * 1024;

enum class RecordingRefusal {
  None,
  Unreadable,  // not a sound file that can be read (`detail` says why)
  TooLong,     // longer than kLongestRecordingSeconds (`seconds` says how long)
  TooShort,    // under a tenth of a second: a click, not a sentence
  Silent,      // nothing was heard in it
  NoReader,    // the library that reads sound files cannot be opened (`detail` says why)
};

struct PreparedRecording {
  RecordingRefusal refusal = RecordingRefusal::None;
  std::string detail;
  double seconds = 0;  // of what was heard or read, before it was trimmed
  std::string wav;     // the recording to store, when not refused
};

// What the microphone heard.
PreparedRecording PrepareRecording(const Sound& heard);
// A sound file's bytes (WAV, FLAC, Ogg Vorbis or Opus, MP3), read with the library given.
PreparedRecording PrepareRecordingFile(const std::string& bytes, const SoundFileLibrary& reader = SoundFiles());

}  // namespace pv
