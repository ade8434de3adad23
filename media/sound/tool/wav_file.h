// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing WAV files as mono floating-point sample sequences.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/mono_sound.h"

namespace pv::media {

// What a WAV file's header says about its format, as found when reading it.
struct WavFormat {
  int channels = 0;
  int bitsPerSample = 0;
  bool floatingPoint = false;
};

// Reads PCM (8, 16, 24, 32 bit) or 32-bit float WAV files; several channels are mixed down
// to one. Throws std::runtime_error with the file name and the reason when the file cannot
// be read or is not a WAV file.
Sound ReadWav(const std::filesystem::path& path, WavFormat* format = nullptr);

// Writes a 16-bit mono PCM WAV file; samples are clipped to [-1, 1] and rounded.
void WriteWav16(const std::filesystem::path& path, const Sound& sound);

}  // namespace pv::media
