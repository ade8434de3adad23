// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_file.h"

#include "formats/mono_wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace pv::media {
namespace {

std::uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& why) {
  throw std::runtime_error(path.string() + ": " + why);
}

float DecodeSample(const unsigned char* p, const WavFormat& f) {
  if (f.floatingPoint) {
    float v;
    std::memcpy(&v, p, 4);
    return v;
  }
  switch (f.bitsPerSample) {
    case 8: return (int(p[0]) - 128) / 128.0f;
    case 16: return std::int16_t(Le16(p)) / 32768.0f;
    case 24: {
      std::int32_t v = std::int32_t((p[0] << 8) | (p[1] << 16) | (std::uint32_t(p[2]) << 24)) >> 8;
      return float(v / 8388608.0);
    }
    default: return float(std::int32_t(Le32(p)) / 2147483648.0);
  }
}

}  // namespace

Sound ReadWav(const std::filesystem::path& path, WavFormat* formatOut) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot open");
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    Fail(path, "not a RIFF WAVE file");

  WavFormat format;
  int rate = 0;
  bool haveFormat = false;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + pos;
    std::size_t size = Le32(chunk + 4);
    std::size_t available = bytes.size() - pos - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > available) Fail(path, "short format chunk");
      std::uint16_t tag = Le16(chunk + 8);
      format.channels = Le16(chunk + 10);
      rate = int(Le32(chunk + 12));
      format.bitsPerSample = Le16(chunk + 22);
      if (tag == 0xFFFE && size >= 40) tag = Le16(chunk + 32);  // extensible: the sub-format
      if (tag == 3) format.floatingPoint = true;
      else if (tag != 1) Fail(path, "unsupported sample format " + std::to_string(tag));
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      // Streaming writers may leave a placeholder size: take what the file holds.
      dataSize = std::min(size, available);
      break;
    }
    pos += 8 + size + (size & 1);
  }
  if (!haveFormat) Fail(path, "no format chunk");
  if (!data) Fail(path, "no data chunk");
  bool validBits = format.floatingPoint ? format.bitsPerSample == 32
                                        : (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                                           format.bitsPerSample == 24 || format.bitsPerSample == 32);
  if (format.channels < 1 || rate <= 0 || !validBits) Fail(path, "unsupported format");

  const std::size_t bytesPerSample = std::size_t(format.bitsPerSample / 8);
  const std::size_t frameBytes = bytesPerSample * std::size_t(format.channels);
  const std::size_t frames = dataSize / frameBytes;
  Sound sound;
  sound.rate = rate;
  sound.samples.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (int c = 0; c < format.channels; ++c)
      sum += DecodeSample(data + i * frameBytes + std::size_t(c) * bytesPerSample, format);
    sound.samples[i] = sum / float(format.channels);
  }
  if (formatOut) *formatOut = format;
  return sound;
}

void WriteWav16(const std::filesystem::path& path, const Sound& sound) {
  const std::string out = MonoWav16(sound);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error(path.string() + ": cannot create");
  file.write(out.data(), std::streamsize(out.size()));
  if (!file) throw std::runtime_error(path.string() + ": write failed");
}

}  // namespace pv::media
