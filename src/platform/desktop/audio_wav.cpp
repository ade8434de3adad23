#include "platform/desktop/audio_wav.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace pv {

namespace {

struct WavBuffer {
  Uint8* data = nullptr;
  Uint32 length = 0;
  ~WavBuffer() { SDL_FreeWAV(data); }
};

}  // namespace

std::optional<WavClip> LoadWavClip(const std::string& path, int sampleRate, int channels, std::string& error) {
  SDL_AudioSpec fileFormat{};
  WavBuffer wav;
  if (!SDL_LoadWAV(path.c_str(), &fileFormat, &wav.data, &wav.length)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // The whole sound in one conversion: format, channels and rate.
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_F32SYS, static_cast<Uint8>(channels),
                        sampleRate) < 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  cvt.len = static_cast<int>(wav.length);
  std::vector<Uint8> buffer(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
  std::copy(wav.data, wav.data + wav.length, buffer.begin());
  cvt.buf = buffer.data();
  if (SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  WavClip clip;
  clip.channels = channels;
  const std::size_t frames = static_cast<std::size_t>(cvt.len_cvt) / (sizeof(float) * static_cast<std::size_t>(channels));
  clip.samples.resize(frames * static_cast<std::size_t>(channels));
  std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(float));
  return clip;
}

}  // namespace pv
