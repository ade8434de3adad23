// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing_sound/wav_length.h"

#include <cstdint>
#include <sstream>

namespace pv {

namespace {

// The chunks before the data chunk (format, a few notes) take a few hundred bytes at most.
constexpr std::size_t kHeaderBytes = 64 * 1024;

std::uint32_t Le32(const unsigned char* p) {
  return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

double SecondsOf(std::istream& in) {
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), sizeof riff)) return 0;
  if (std::string(riff, riff + 4) != "RIFF" || std::string(riff + 8, riff + 12) != "WAVE") return 0;
  std::uint32_t byteRate = 0;
  // The chunks in turn, each an id, a length and its bytes padded to an even length; a few
  // dozen at most in any real file.
  for (int chunks = 0; chunks < 64; ++chunks) {
    unsigned char head[8];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return 0;
    const std::string id(head, head + 4);
    const std::uint32_t length = Le32(head + 4);
    if (id == "fmt ") {
      unsigned char fmt[12];
      if (length < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return 0;
      byteRate = Le32(fmt + 8);
      in.seekg(static_cast<std::streamoff>(length - sizeof fmt + (length & 1)), std::ios::cur);
    } else if (id == "data") {
      return byteRate > 0 ? static_cast<double>(length) / byteRate : 0;
    } else {
      in.seekg(static_cast<std::streamoff>(length + (length & 1)), std::ios::cur);
    }
  }
  return 0;
}

}  // namespace

double WavSeconds(Files& files, const std::string& path) {
  bool exists = false;
  std::string header;
  if (!files.ReadBeginning(path, kHeaderBytes, exists, header).Ok() || !exists) return 0;
  return WavBytesSeconds(header);
}

double WavBytesSeconds(const std::string& bytes) {
  std::istringstream in(bytes, std::ios::binary);
  return SecondsOf(in);
}

}  // namespace pv
