// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sound_decoding.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace pv {

namespace {

// libsndfile reads the bytes through these.
struct Memory {
  const std::string& bytes;
  sf_count_t at = 0;
};

sf_count_t Length(void* user) { return sf_count_t(static_cast<Memory*>(user)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  Memory& m = *static_cast<Memory*>(user);
  const sf_count_t base = whence == SEEK_CUR ? m.at : whence == SEEK_END ? Length(user) : 0;
  m.at = std::clamp<sf_count_t>(base + offset, 0, Length(user));
  return m.at;
}

sf_count_t Read(void* into, sf_count_t count, void* user) {
  Memory& m = *static_cast<Memory*>(user);
  const sf_count_t n = std::clamp<sf_count_t>(count, 0, Length(user) - m.at);
  std::memcpy(into, m.bytes.data() + m.at, std::size_t(n));
  m.at += n;
  return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return static_cast<Memory*>(user)->at; }

struct Closer {
  const SoundFileCalls& sf;
  void operator()(SNDFILE* file) const { sf.sf_close(file); }
};

}  // namespace

DecodedSound DecodeSound(const std::string& bytes, double longestSeconds) {
  return DecodeSound(SoundFiles(), bytes, longestSeconds);
}

DecodedSound DecodeSound(const SoundFileLibrary& library, const std::string& bytes, double longestSeconds) {
  DecodedSound decoded;
  if (!library.calls) {
    decoded.noLibrary = true;
    decoded.error = library.problem;
    return decoded;
  }
  const SoundFileCalls& sf = *library.calls;
  Memory memory{bytes};
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  SF_INFO info{};
  std::unique_ptr<SNDFILE, Closer> file(sf.sf_open_virtual(&io, SFM_READ, &info, &memory), Closer{sf});
  if (!file) {
    decoded.error = sf.sf_strerror(nullptr);
    return decoded;
  }
  if (info.samplerate <= 0 || info.channels <= 0) {
    decoded.error = "it names no sample rate or no channels";
    return decoded;
  }
  decoded.seconds = double(info.frames) / info.samplerate;
  // The frames a file claims are not trusted: no more than the limit is read in any case.
  const sf_count_t most = sf_count_t(longestSeconds * info.samplerate) + 1;
  if (info.frames > most) {
    decoded.tooLong = true;
    return decoded;
  }
  Sound sound;
  sound.rate = info.samplerate;
  const int channels = info.channels;
  std::vector<float> block(std::size_t(4096) * std::size_t(channels));
  for (;;) {
    const sf_count_t frames = sf.sf_readf_float(file.get(), block.data(), 4096);
    if (frames <= 0) break;
    for (sf_count_t f = 0; f < frames; ++f) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += block[std::size_t(f) * std::size_t(channels) + std::size_t(c)];
      sound.samples.push_back(sum / float(channels));
    }
    if (sf_count_t(sound.samples.size()) > most) {
      decoded.seconds = sound.Seconds();
      decoded.tooLong = true;
      return decoded;
    }
  }
  if (sf.sf_error(file.get()) != SF_ERR_NO_ERROR) {
    decoded.error = sf.sf_strerror(file.get());
    return decoded;
  }
  decoded.seconds = sound.Seconds();
  decoded.sound = std::move(sound);
  return decoded;
}

}  // namespace pv
