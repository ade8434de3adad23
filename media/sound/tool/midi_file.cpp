// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace pv::media {
namespace {

class Bytes {
 public:
  Bytes(const std::vector<unsigned char>& data, std::size_t begin, std::size_t end,
        const std::string& name)
      : data_(data), pos_(begin), end_(end), name_(name) {}
  bool AtEnd() const { return pos_ >= end_; }
  unsigned Byte() {
    if (pos_ >= end_) Fail("unexpected end of data");
    return data_[pos_++];
  }
  unsigned Peek() const { return pos_ < end_ ? data_[pos_] : 0u; }
  std::uint32_t Variable() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      unsigned b = Byte();
      v = (v << 7) | (b & 0x7f);
      if (!(b & 0x80)) return v;
    }
    Fail("variable-length number too long");
  }
  void Skip(std::size_t n) {
    if (n > end_ - pos_) Fail("event runs past the end of its track");
    pos_ += n;
  }
  std::size_t Pos() const { return pos_; }
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error(name_ + ": " + why);
  }

 private:
  const std::vector<unsigned char>& data_;
  std::size_t pos_, end_;
  const std::string& name_;
};

std::uint32_t Be32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

}  // namespace

std::vector<unsigned char> ReadMidiBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot open");
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), {});
}

MidiSummary ReadMidiSummary(const std::filesystem::path& path) {
  return SummariseMidi(ReadMidiBytes(path), path.string());
}

MidiSummary SummariseMidi(const std::vector<unsigned char>& data, const std::string& name) {
  if (data.size() < 14 || std::memcmp(data.data(), "MThd", 4) != 0 || Be32(&data[4]) < 6)
    throw std::runtime_error(name + ": not a MIDI file");

  MidiSummary summary;
  summary.format = (data[8] << 8) | data[9];
  const int declaredTracks = (data[10] << 8) | data[11];
  const int division = (data[12] << 8) | data[13];
  if (division & 0x8000) throw std::runtime_error(name + ": SMPTE time is not supported");
  if (division == 0) throw std::runtime_error(name + ": zero ticks per quarter note");

  std::map<std::uint64_t, std::uint32_t> tempos;  // tick -> microseconds per quarter note
  std::uint64_t lastTick = 0;
  std::size_t pos = 8 + Be32(&data[4]);
  while (pos + 8 <= data.size()) {
    std::uint32_t size = Be32(&data[pos + 4]);
    std::size_t begin = pos + 8, end = begin + size;
    if (end > data.size()) throw std::runtime_error(name + ": track runs past the end of the file");
    if (std::memcmp(&data[pos], "MTrk", 4) == 0) {
      ++summary.tracks;
      Bytes b(data, begin, end, name);
      std::uint64_t tick = 0;
      unsigned status = 0;
      while (!b.AtEnd()) {
        tick += b.Variable();
        if (b.Peek() & 0x80) status = b.Byte();
        else if (status == 0) b.Fail("data byte without a status");
        if (status == 0xFF) {
          unsigned type = b.Byte();
          std::uint32_t len = b.Variable();
          if (type == 0x51 && len == 3) {
            std::uint32_t us = (b.Byte() << 16) | (b.Byte() << 8);
            us |= b.Byte();
            tempos[tick] = us;
          } else {
            b.Skip(len);
          }
          status = 0;  // meta and system events cancel running status
          if (type == 0x2F) break;
        } else if (status == 0xF0 || status == 0xF7) {
          b.Skip(b.Variable());
          status = 0;
        } else {
          unsigned kind = status & 0xF0;
          unsigned d1 = b.Byte();
          unsigned d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : b.Byte();
          if (kind == 0x90 && d2 > 0) {
            ++summary.notes;
            summary.velocityAt.push_back(b.Pos() - 1);
            summary.maxVelocity = std::max(summary.maxVelocity, int(d2));
          }
          if (kind == 0xB0 && d1 == 7) summary.volumes.push_back(int(d2));
        }
        lastTick = std::max(lastTick, tick);
      }
    }
    pos = end;
  }
  if (summary.tracks == 0 || summary.tracks != declaredTracks)
    throw std::runtime_error(name + ": track count does not match the header");

  double seconds = 0;
  std::uint64_t at = 0;
  std::uint32_t tempo = 500000;
  for (auto [tick, us] : tempos) {
    if (tick >= lastTick) break;
    seconds += double(tick - at) * tempo / 1e6 / division;
    at = tick;
    tempo = us;
  }
  seconds += double(lastTick - at) * tempo / 1e6 / division;
  summary.seconds = seconds;
  return summary;
}

}  // namespace pv::media
