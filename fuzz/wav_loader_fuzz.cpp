// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV loader over any bytes: it converts them to the device's format or says why not,
// and a sound it accepts has whole frames to play and lasts no longer than a sound may.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/desktop/audio_wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kRate = 44100;
  std::string error;
  const auto clip = pv::DecodeWavClip(data, size, kRate, 2, error);
  const std::size_t longest = static_cast<std::size_t>(pv::kMaxWavSeconds + 1) * kRate;
  // One channel for a mono sound, the device's two for any other.
  if (clip && (clip->channels < 1 || clip->channels > 2 || clip->Frames() == 0 ||
               clip->samples.size() % static_cast<std::size_t>(clip->channels) != 0 || clip->Frames() > longest)) {
    std::abort();
  }
  if (!clip && error.empty()) std::abort();
  return 0;
}
