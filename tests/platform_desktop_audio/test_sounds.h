// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small sound files written by the tests themselves.

#include <cstdint>
#include <filesystem>
#include <initializer_list>

namespace pv::test {

// A sine tone at half of full scale, 16-bit or 8-bit samples.
void WriteToneWav(const std::filesystem::path& path, int sampleRate, int channels, int bitsPerSample,
                  double seconds);

// A one-track MIDI file: a piano playing eighth notes (by default four) at 120 beats a minute,
// then a rest to the end of one second. Its length is kToneMidiTicks ticks.
void WriteToneMidi(const std::filesystem::path& path, std::initializer_list<int> notes = {60, 64, 67, 72});
inline constexpr long kToneMidiTicks = 192;

}  // namespace pv::test
