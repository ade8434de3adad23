#pragma once
// Small sound files written by the tests themselves.

#include <cstdint>
#include <filesystem>

namespace pv::test {

// A sine tone at half of full scale, 16-bit or 8-bit samples.
void WriteToneWav(const std::filesystem::path& path, int sampleRate, int channels, int bitsPerSample,
                  double seconds);

// A one-track MIDI file: a piano playing four eighth notes at 120 beats a minute (one second).
// Its length is kToneMidiTicks ticks.
void WriteToneMidi(const std::filesystem::path& path);
inline constexpr long kToneMidiTicks = 192;

}  // namespace pv::test
