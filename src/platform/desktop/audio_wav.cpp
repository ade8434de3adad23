// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/audio_wav.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "platform/desktop/sdl_library.h"

namespace pv {

namespace {

struct WavBuffer {
  explicit WavBuffer(const SdlCalls& sdl) : sdl(sdl) {}
  ~WavBuffer() { Free(); }
  WavBuffer(const WavBuffer&) = delete;
  WavBuffer& operator=(const WavBuffer&) = delete;
  const SdlCalls& sdl;
  Uint8* data = nullptr;
  Uint32 length = 0;
  void Free() {
    sdl.FreeWAV(data);
    data = nullptr;
  }
};

Uint32 LittleEndian32(const Uint8* bytes) {
  return static_cast<Uint32>(bytes[0]) | static_cast<Uint32>(bytes[1]) << 8 | static_cast<Uint32>(bytes[2]) << 16 |
         static_cast<Uint32>(bytes[3]) << 24;
}

// SDL allocates as much as a chunk claims before it reads it: a small file that claims a
// chunk of 4 GB would cost seconds and gigabytes. Every chunk up to the sound's data must
// fit in the file. Leaves the source where it was; none when the chunks fit or the file is
// no RIFF WAVE file at all (SDL then says so).
std::optional<std::string> ChunkTooLarge(const SdlCalls& sdl, SDL_RWops* source) {
  const Sint64 start = sdl.RWtell(source);
  const Sint64 size = sdl.RWsize(source);
  if (start < 0 || size < 0) return std::nullopt;
  std::optional<std::string> problem;
  Uint8 header[12];
  if (sdl.RWread(source, header, 1, sizeof header) == sizeof header && std::memcmp(header, "RIFF", 4) == 0 &&
      std::memcmp(header + 8, "WAVE", 4) == 0) {
    Uint8 chunk[8];
    while (sdl.RWread(source, chunk, 1, sizeof chunk) == sizeof chunk) {
      const Uint32 length = LittleEndian32(chunk + 4);
      const Sint64 at = sdl.RWtell(source);
      if (at < 0) break;
      if (length > size - at) {
        problem = "its \"" + std::string(reinterpret_cast<const char*>(chunk), 4) + "\" chunk claims " +
                  std::to_string(length) + " bytes, more than the file holds";
        break;
      }
      if (std::memcmp(chunk, "data", 4) == 0 || sdl.RWseek(source, length + (length & 1), RW_SEEK_CUR) < 0) break;
    }
  }
  sdl.RWseek(source, start, RW_SEEK_SET);
  return problem;
}

// Takes ownership of `source` (may be null, when it could not be opened).
std::optional<WavClip> DecodeFrom(const SdlCalls& sdl, SDL_RWops* source, int sampleRate, int channels, std::string& error) {
  SDL_AudioSpec fileFormat{};
  WavBuffer wav(sdl);
  if (source) {
    if (std::optional<std::string> problem = ChunkTooLarge(sdl, source)) {
      sdl.RWclose(source);
      error = *problem;
      return std::nullopt;
    }
  }
  if (!source || !sdl.LoadWAV_RW(source, 1, &fileFormat, &wav.data, &wav.length)) {
    error = sdl.GetError();
    return std::nullopt;
  }
  // A header can claim a rate of a few frames a second, which the conversion to the device's
  // rate would turn into hours of sound and gigabytes of memory: no sound lasts that long.
  const std::size_t fileFrameBytes = SDL_AUDIO_BITSIZE(fileFormat.format) / 8 * std::max<int>(fileFormat.channels, 1);
  const std::size_t fileFrames = wav.length / std::max<std::size_t>(fileFrameBytes, 1);
  if (fileFormat.freq <= 0 || fileFrames > static_cast<std::size_t>(kMaxWavSeconds) * static_cast<std::size_t>(fileFormat.freq)) {
    error = "it claims to last more than " + std::to_string(kMaxWavSeconds / 60) + " minutes";
    return std::nullopt;
  }
  // The whole sound in one conversion: format, channels and rate. A mono sound stays mono,
  // half the memory: the mixer gives its one channel to each of the device's.
  if (fileFormat.channels == 1) channels = 1;
  SDL_AudioCVT cvt{};
  if (sdl.BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_F32SYS, static_cast<Uint8>(channels),
                        sampleRate) < 0) {
    error = sdl.GetError();
    return std::nullopt;
  }
  // Converted in the clip's own samples, which SDL needs len_mult times the file's bytes
  // for: the sound is held once, not once more while it is copied out.
  cvt.len = static_cast<int>(wav.length);
  const std::size_t workBytes = static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult);
  WavClip clip;
  clip.channels = channels;
  ZeroFill(clip.samples, (workBytes + sizeof(float) - 1) / sizeof(float));
  cvt.buf = reinterpret_cast<Uint8*>(clip.samples.data());
  if (wav.length > 0) std::memcpy(cvt.buf, wav.data, wav.length);  // no samples: no buffer either
  wav.Free();
  if (sdl.ConvertAudio(&cvt) < 0) {
    error = sdl.GetError();
    return std::nullopt;
  }
  const std::size_t frames = static_cast<std::size_t>(cvt.len_cvt) / (sizeof(float) * static_cast<std::size_t>(channels));
  if (frames == 0) {
    error = "it holds no sound";
    return std::nullopt;
  }
  const std::size_t kept = frames * static_cast<std::size_t>(channels);
  if (clip.samples.size() - kept > kept / 4) {
    // A change of rate needs room well beyond the sound: kept at its own size instead.
    decltype(clip.samples) exact(clip.samples.begin(), clip.samples.begin() + static_cast<std::ptrdiff_t>(kept));
    clip.samples.swap(exact);
  } else {
    clip.samples.resize(kept);
  }
  return clip;
}

// Only the buffers here allocate, never inside SDL, so running out of memory is one more
// reason why a sound cannot be played. `open` gives the source to read.
template <typename OpenSource>
std::optional<WavClip> Decode(OpenSource open, int sampleRate, int channels, std::string& error) {
  const SdlCalls* sdl = Sdl();
  if (!sdl) {
    error = "the sound library cannot be opened";
    return std::nullopt;
  }
  try {
    return DecodeFrom(*sdl, open(*sdl), sampleRate, channels, error);
  } catch (const std::bad_alloc&) {
    error = "there is not enough memory for it";
    return std::nullopt;
  }
}

}  // namespace

std::optional<WavClip> LoadWavClip(const std::string& path, int sampleRate, int channels, std::string& error) {
  return Decode([&](const SdlCalls& sdl) { return sdl.RWFromFile(path.c_str(), "rb"); }, sampleRate, channels, error);
}

std::optional<WavClip> DecodeWavClip(const void* data, std::size_t size, int sampleRate, int channels, std::string& error) {
  if (size > static_cast<std::size_t>(INT_MAX)) {
    error = "it is too large";
    return std::nullopt;
  }
  return Decode([&](const SdlCalls& sdl) { return sdl.RWFromConstMem(data, static_cast<int>(size)); }, sampleRate, channels,
                error);
}

}  // namespace pv
