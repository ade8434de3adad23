// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WAV files decoded by SDL and converted to the output format of the audio device. Without
// SDL (sdl_library.h) no file can be decoded.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "formats/zero_pages.h"

namespace pv {

// Interleaved float samples at the device's rate and channel count, or one channel for a
// mono sound (each of the device's channels plays it).
struct WavClip {
  std::vector<float, ZeroPagesAllocator<float>> samples;
  int channels = 2;
  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// No sound effect or prompt lasts longer; a file that claims more is refused before it is
// converted.
inline constexpr int kMaxWavSeconds = 10 * 60;

// Decodes a WAV of any rate, sample format and channel count. On failure, nullopt and the
// reason in `error`; a sound with no frames at the device's rate is a failure too, so that
// it is as silent as a missing one.
std::optional<WavClip> LoadWavClip(const std::string& path, int sampleRate, int channels, std::string& error);
// The same for a WAV held in memory.
std::optional<WavClip> DecodeWavClip(const void* data, std::size_t size, int sampleRate, int channels, std::string& error);

}  // namespace pv
