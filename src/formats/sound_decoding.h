// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound files of the common kinds, read from memory into one channel: WAV, FLAC, Ogg Vorbis,
// Ogg Opus, MP3 and whatever else libsndfile reads.

#include <optional>
#include <string>

#include "formats/mono_sound.h"
#include "formats/sound_file_library.h"

namespace pv {

struct DecodedSound {
  std::optional<Sound> sound;  // none when the file could not be read, or is too long
  std::string error;           // why it could not be read, as the library says
  double seconds = 0;          // how long the file says it lasts
  bool tooLong = false;        // longer than the decoding's limit: not decoded
  bool noLibrary = false;      // libsndfile cannot be opened: nothing was read (`error` says why)
};

// The file's channels are mixed into one. A file that lasts longer than `longestSeconds`
// is not decoded; so no file can ask for more memory than that many seconds need.
DecodedSound DecodeSound(const std::string& bytes, double longestSeconds);
// The same with the given library (the program's own above).
DecodedSound DecodeSound(const SoundFileLibrary& library, const std::string& bytes, double longestSeconds);

}  // namespace pv
