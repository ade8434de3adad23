// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_sounds.h"

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace pv::test {

namespace {

void Put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, unsigned v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void Put32BigEndian(std::string& out, unsigned v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void WriteToneWav(const std::filesystem::path& path, int sampleRate, int channels, int bitsPerSample,
                  double seconds) {
  const int frames = static_cast<int>(seconds * sampleRate);
  const int bytesPerSample = bitsPerSample / 8;
  std::string data;
  for (int i = 0; i < frames; ++i) {
    const double s = 0.5 * std::sin(2 * M_PI * 440.0 * i / sampleRate);
    for (int c = 0; c < channels; ++c) {
      if (bitsPerSample == 8) {
        data += static_cast<char>(static_cast<unsigned char>(128 + std::lround(s * 127)));
      } else {
        Put16(data, static_cast<unsigned>(static_cast<std::int16_t>(std::lround(s * 32767))) & 0xFFFF);
      }
    }
  }
  std::string wav = "RIFF";
  Put32(wav, static_cast<unsigned>(36 + data.size()));
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1);  // PCM
  Put16(wav, static_cast<unsigned>(channels));
  Put32(wav, static_cast<unsigned>(sampleRate));
  Put32(wav, static_cast<unsigned>(sampleRate * channels * bytesPerSample));
  Put16(wav, static_cast<unsigned>(channels * bytesPerSample));
  Put16(wav, static_cast<unsigned>(bitsPerSample));
  wav += "data";
  Put32(wav, static_cast<unsigned>(data.size()));
  Write(path, wav + data);
}

void WriteToneMidi(const std::filesystem::path& path, std::initializer_list<int> notes) {
  std::vector<unsigned char> events = {
      0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo: 500000 us a quarter note
      0x00, 0xC0, 0x00,                          // piano
  };
  for (int note : notes) {
    const auto key = static_cast<unsigned char>(note);
    events.insert(events.end(), {0x00, 0x90, key, 100, 48, 0x80, key, 0});
  }
  // The rest, as a delta time of one or two bytes, and the end of the track.
  const long rest = kToneMidiTicks - 48 * static_cast<long>(notes.size());
  if (rest >= 128) events.push_back(static_cast<unsigned char>(0x80 | (rest >> 7)));
  events.insert(events.end(), {static_cast<unsigned char>(rest & 0x7F), 0xFF, 0x2F, 0x00});
  std::string smf = "MThd";
  Put32BigEndian(smf, 6);
  smf += std::string{0, 0, 0, 1, 0, 96};  // format 0, one track, 96 ticks a quarter note
  smf += "MTrk";
  Put32BigEndian(smf, static_cast<unsigned>(events.size()));
  smf.append(events.begin(), events.end());
  Write(path, smf);
}

}  // namespace pv::test
