#pragma once
// WAV files decoded by SDL and converted to the output format of the audio device.

#include <optional>
#include <string>
#include <vector>

namespace pv {

// Interleaved float samples at the device's rate and channel count.
struct WavClip {
  std::vector<float> samples;
  int channels = 2;
  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// Decodes a WAV of any rate, sample format and channel count. On failure, nullopt and the
// reason in `error`.
std::optional<WavClip> LoadWavClip(const std::string& path, int sampleRate, int channels, std::string& error);

}  // namespace pv
