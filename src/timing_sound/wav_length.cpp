// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing_sound/wav_length.h"

#include <cstdint>

namespace pv {

namespace {

// The chunks before the data chunk (format, a few notes) take a few hundred bytes at most.
constexpr std::size_t kHeaderBytes = 64 * 1024;

std::uint32_t Le32(const unsigned char* p) {
  return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

}  // namespace

double WavSeconds(Files& files, const std::string& path) {
  bool exists = false;
  std::string header;
  if (!files.ReadBeginning(path, kHeaderBytes, exists, header).Ok() || !exists) return 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(header.data());
  const std::size_t size = header.size();
  if (size < 12 || header.compare(0, 4, "RIFF") != 0 || header.compare(8, 4, "WAVE") != 0) return 0;
  std::uint32_t byteRate = 0;
  // The chunks in turn, each an id, a length and its bytes padded to an even length; a few
  // dozen at most in any real file.
  std::size_t at = 12;
  for (int chunks = 0; chunks < 64; ++chunks) {
    if (size - at < 8) return 0;
    const std::string id = header.substr(at, 4);
    const std::uint32_t length = Le32(bytes + at + 4);
    at += 8;
    if (id == "fmt ") {
      if (length < 12 || size - at < 12) return 0;
      byteRate = Le32(bytes + at + 8);
    } else if (id == "data") {
      return byteRate > 0 ? static_cast<double>(length) / byteRate : 0;
    }
    const std::uint64_t next = std::uint64_t{at} + length + (length & 1);
    if (next > size) return 0;
    at = static_cast<std::size_t>(next);
  }
  return 0;
}

}  // namespace pv
