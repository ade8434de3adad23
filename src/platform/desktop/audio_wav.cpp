#include "platform/desktop/audio_wav.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace pv {

namespace {

struct WavBuffer {
  Uint8* data = nullptr;
  Uint32 length = 0;
  ~WavBuffer() { SDL_FreeWAV(data); }
};

// Takes ownership of `source` (may be null, when it could not be opened).
std::optional<WavClip> Decode(SDL_RWops* source, int sampleRate, int channels, std::string& error) {
  SDL_AudioSpec fileFormat{};
  WavBuffer wav;
  if (!source || !SDL_LoadWAV_RW(source, 1, &fileFormat, &wav.data, &wav.length)) {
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
  const std::size_t frames = static_cast<std::size_t>(cvt.len_cvt) / (sizeof(float) * static_cast<std::size_t>(channels));
  if (frames == 0) {
    error = "it holds no sound";
    return std::nullopt;
  }
  WavClip clip;
  clip.channels = channels;
  clip.samples.resize(frames * static_cast<std::size_t>(channels));
  std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(float));
  return clip;
}

}  // namespace

std::optional<WavClip> LoadWavClip(const std::string& path, int sampleRate, int channels, std::string& error) {
  return Decode(SDL_RWFromFile(path.c_str(), "rb"), sampleRate, channels, error);
}

std::optional<WavClip> DecodeWavClip(const void* data, std::size_t size, int sampleRate, int channels, std::string& error) {
  if (size > static_cast<std::size_t>(INT_MAX)) {
    error = "it is too large";
    return std::nullopt;
  }
  return Decode(SDL_RWFromConstMem(data, static_cast<int>(size)), sampleRate, channels, error);
}

}  // namespace pv
