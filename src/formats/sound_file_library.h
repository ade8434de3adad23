// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libsndfile, opened the first time a sound file is decoded instead of linked into the
// program: it brings the codecs of FLAC, Vorbis, Opus and MP3 and their libraries, which only
// a teacher's recording from a file needs and which would otherwise be loaded and relocated
// before the main menu shows.

#include <sndfile.h>

#include <optional>
#include <string>

namespace pv {

// The libsndfile calls the program makes.
#define PV_SNDFILE_CALLS(X) \
  X(sf_open_virtual)        \
  X(sf_close)               \
  X(sf_strerror)            \
  X(sf_error)               \
  X(sf_readf_float)

struct SoundFileCalls {
#define PV_SNDFILE_MEMBER(name) decltype(&::name) name = nullptr;
  PV_SNDFILE_CALLS(PV_SNDFILE_MEMBER)
#undef PV_SNDFILE_MEMBER
};

struct SoundFileLibrary {
  std::optional<SoundFileCalls> calls;  // none when the library or one of its calls is missing
  std::string problem;                  // then what is missing, naming the library
};

// The library of that file name, opened (and kept open) now.
SoundFileLibrary OpenSoundFileLibrary(const std::string& name);

// The libsndfile the program was built against, by its ABI name, opened on the first call.
const SoundFileLibrary& SoundFiles();

}  // namespace pv
