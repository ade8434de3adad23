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

void WriteToneMidi(const std::filesystem::path& path) {
  // Delta times are below 128 ticks, so each fits in one byte.
  const std::vector<unsigned char> events = {
      0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo: 500000 us a quarter note
      0x00, 0xC0, 0x00,                          // piano
      0x00, 0x90, 60, 100, 48, 0x80, 60, 0,      // C
      0x00, 0x90, 64, 100, 48, 0x80, 64, 0,      // E
      0x00, 0x90, 67, 100, 48, 0x80, 67, 0,      // G
      0x00, 0x90, 72, 100, 48, 0x80, 72, 0,      // C
      0x00, 0xFF, 0x2F, 0x00,                    // end of track
  };
  std::string smf = "MThd";
  Put32BigEndian(smf, 6);
  smf += std::string{0, 0, 0, 1, 0, 96};  // format 0, one track, 96 ticks a quarter note
  smf += "MTrk";
  Put32BigEndian(smf, static_cast<unsigned>(events.size()));
  smf.append(events.begin(), events.end());
  Write(path, smf);
}

}  // namespace pv::test
