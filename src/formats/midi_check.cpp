// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/midi_check.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace pv {

namespace {

constexpr long kDefaultTempo = 500000;  // 120 beats a minute, until the piece says otherwise
constexpr std::size_t kHeaderBytes = 14;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr int kChannels = 16;
constexpr int kDrumChannel = 9;
constexpr std::uint8_t kDrumBank = 128;
constexpr std::uint8_t kBankSelect = 0, kBankSelectFine = 32;

// A program change or a sounding note, in the order of its track.
struct ChannelEvent {
  std::uint8_t channel;
  bool programChange;
  std::uint8_t number;  // the program, or the key
  std::uint8_t velocity;
};
using TrackEvents = std::vector<ChannelEvent>;

struct TempoChange {
  long tick;
  long microsPerQuarter;
};

std::uint32_t BigEndian(const std::uint8_t* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

std::string Hex(unsigned byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte & 0xFF);
  return text;
}

// Reads the events of one track chunk.
class TrackReader {
 public:
  TrackReader(const std::uint8_t* data, std::size_t size, long& events, MidiFacts& facts,
              std::vector<TempoChange>& tempi, TrackEvents& played)
      : p_(data), end_(data + size), events_(events), facts_(facts), tempi_(tempi), played_(played) {}

  // What is wrong with the track, or an empty text; `ticks` is then its length.
  std::string Read(long& ticks) {
    std::uint8_t running = 0;  // the status a data byte continues; 0 when there is none
    bool ended = false;
    while (p_ != end_) {
      if (ended) return "bytes follow the end of a track";
      std::uint32_t delta = 0;
      if (std::string problem = VarLen(delta); !problem.empty()) return problem;
      ticks += delta;
      if (ticks > INT_MAX) return "a track is longer than a player can count";
      if (++events_ > kMaxMidiEvents) return "more than " + std::to_string(kMaxMidiEvents) + " events";
      if (p_ == end_) return "a track ends inside an event";
      std::uint8_t status = *p_;
      if (status < 0x80) {
        if (!running) return "a data byte where an event should start";
        status = running;
      } else {
        ++p_;
      }
      std::string problem;
      if (status < 0xF0) {
        running = status;
        problem = ChannelData(status);
      } else if (status == 0xF0 || status == 0xF7) {
        running = 0;  // system exclusive and meta events end running status
        problem = SkipData();
      } else if (status == 0xFF) {
        running = 0;
        problem = Meta(ticks, ended);
      } else {
        problem = "status byte " + Hex(status) + " does not belong in a file";
      }
      if (!problem.empty()) return problem;
    }
    return ended ? "" : "a track has no end-of-track event";
  }

 private:
  std::string VarLen(std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      if (p_ == end_) return "a track ends inside a number";
      const std::uint8_t b = *p_++;
      value = (value << 7) | (b & 0x7F);
      if (!(b & 0x80)) return "";
    }
    return "a number is longer than four bytes";
  }

  std::string ChannelData(std::uint8_t status) {
    const int kind = status & 0xF0;
    const int count = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
    std::uint8_t data[2] = {0, 0};
    for (int i = 0; i < count; ++i) {
      if (p_ == end_) return "a track ends inside an event";
      data[i] = *p_++;
      if (data[i] >= 0x80) return "a data byte of " + Hex(status) + " is above 127";
    }
    const std::uint8_t channel = status & 0x0F;
    if (kind == 0x90 && data[1] > 0) {
      facts_.noteChannels |= static_cast<std::uint16_t>(1u << channel);
      played_.push_back({channel, false, data[0], data[1]});
    }
    if (kind == 0xC0) {
      (channel == kDrumChannel ? facts_.drumKits : facts_.programs).set(data[0]);
      played_.push_back({channel, true, data[0], 0});
    }
    const bool bankSelect = kind == 0xB0 && (data[0] == kBankSelect || data[0] == kBankSelectFine);
    if (bankSelect && data[1] != 0) facts_.notesExact = false;
    return "";
  }

  std::string SkipData(std::uint32_t* length = nullptr) {
    std::uint32_t n = 0;
    if (std::string problem = VarLen(n); !problem.empty()) return problem;
    if (n > static_cast<std::size_t>(end_ - p_)) return "an event is longer than its track";
    if (length) *length = n;
    p_ += n;
    return "";
  }

  std::string Meta(long ticks, bool& ended) {
    if (p_ == end_) return "a track ends inside an event";
    const std::uint8_t type = *p_++;
    if (type >= 0x80) return "a meta event of type " + Hex(type);
    std::uint32_t length = 0;
    if (std::string problem = SkipData(&length); !problem.empty()) return problem;
    const std::uint8_t* data = p_ - length;
    if (type == kMetaEndOfTrack) {
      if (length != 0) return "an end-of-track event with data";
      ended = true;
    } else if (type == kMetaTempo) {
      if (length != 3) return "a tempo of " + std::to_string(length) + " bytes, not 3";
      const long tempo = static_cast<long>(BigEndian(data, 3));
      if (tempo < kMinMidiTempo || tempo > kMaxMidiTempo) {
        return "a tempo of " + std::to_string(tempo) + " microseconds a quarter note";
      }
      tempi_.push_back({ticks, tempo});
    }
    return "";
  }

  const std::uint8_t* p_;
  const std::uint8_t* end_;
  long& events_;
  MidiFacts& facts_;  // the channels and instruments found
  std::vector<TempoChange>& tempi_;
  TrackEvents& played_;
};

// The notes of the tracks with their instruments (see MidiFacts::notes); false in `exact` when
// a channel's program is changed by a track other than one that plays notes on it.
std::vector<MidiNote> NotesOf(const std::vector<TrackEvents>& tracks, bool& exact) {
  constexpr int kNoTrack = -1, kSeveralTracks = -2;
  int changedBy[kChannels];  // the track that changes a channel's program
  std::fill(std::begin(changedBy), std::end(changedBy), kNoTrack);
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    for (const ChannelEvent& e : tracks[t]) {
      int& by = changedBy[e.channel];
      if (e.programChange) by = (by == kNoTrack || by == static_cast<int>(t)) ? static_cast<int>(t) : kSeveralTracks;
    }
  }
  std::vector<MidiNote> notes;
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    std::uint8_t program[kChannels] = {};
    for (const ChannelEvent& e : tracks[t]) {
      if (e.programChange) {
        program[e.channel] = e.number;
        continue;
      }
      const int by = changedBy[e.channel];
      if (by != kNoTrack && by != static_cast<int>(t)) exact = false;
      const std::uint8_t bank = e.channel == kDrumChannel ? kDrumBank : 0;
      notes.push_back({bank, program[e.channel], e.number, e.velocity});
    }
  }
  std::sort(notes.begin(), notes.end());
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

// Playing time of `ticks` under the tempo changes.
double Seconds(long ticks, int ticksPerQuarter, std::vector<TempoChange> tempi) {
  std::stable_sort(tempi.begin(), tempi.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  double micros = 0;
  long at = 0;
  long tempo = kDefaultTempo;
  for (const TempoChange& change : tempi) {
    if (change.tick >= ticks) break;
    micros += static_cast<double>(change.tick - at) * static_cast<double>(tempo);
    at = change.tick;
    tempo = change.microsPerQuarter;
  }
  micros += static_cast<double>(ticks - at) * static_cast<double>(tempo);
  return micros / ticksPerQuarter / 1e6;
}

}  // namespace

std::string CheckMidi(const std::uint8_t* data, std::size_t size, MidiFacts& facts) {
  facts = MidiFacts{};
  if (size < kHeaderBytes || !std::equal(data, data + 4, "MThd")) return "not a MIDI file";
  const std::uint32_t headerLength = BigEndian(data + 4, 4);
  if (headerLength != 6) return "a header of " + std::to_string(headerLength) + " bytes, not 6";
  const unsigned format = BigEndian(data + 8, 2);
  const unsigned tracks = BigEndian(data + 10, 2);
  const unsigned division = BigEndian(data + 12, 2);
  if (format > 1) return "format " + std::to_string(format) + " (only 0 and 1 are played)";
  if (tracks < 1 || tracks > kMaxMidiTracks || (format == 0 && tracks != 1)) {
    return std::to_string(tracks) + " tracks in a format " + std::to_string(format) + " file";
  }
  if (division & 0x8000) return "time-code timing (only ticks per quarter note are played)";
  if (division == 0) return "no ticks per quarter note";

  std::vector<TempoChange> tempi;
  std::vector<TrackEvents> played;
  long events = 0;
  MidiFacts piece;  // what the tracks hold
  long length = 0;
  std::size_t at = kHeaderBytes;
  for (unsigned found = 0; found < tracks;) {
    if (size - at < kChunkHeaderBytes) {
      return "the file ends before track " + std::to_string(found + 1) + " of " + std::to_string(tracks);
    }
    const std::uint8_t* chunk = data + at;
    if (!std::all_of(chunk, chunk + 4, [](std::uint8_t c) { return c >= 0x20 && c < 0x7F; })) {
      return "a chunk without a name at byte " + std::to_string(at);
    }
    const std::uint32_t chunkLength = BigEndian(chunk + 4, 4);
    if (chunkLength > size - at - kChunkHeaderBytes) {
      return "a chunk of " + std::to_string(chunkLength) + " bytes where " +
             std::to_string(size - at - kChunkHeaderBytes) + " are left";
    }
    // Chunks of other kinds may stand between the tracks; they are skipped.
    if (std::equal(chunk, chunk + 4, "MTrk")) {
      long ticks = 0;
      TrackReader reader(chunk + kChunkHeaderBytes, chunkLength, events, piece, tempi, played.emplace_back());
      if (std::string problem = reader.Read(ticks); !problem.empty()) {
        return "track " + std::to_string(found + 1) + ": " + problem;
      }
      length = std::max(length, ticks);
      ++found;
    }
    at += kChunkHeaderBytes + chunkLength;
  }
  if (length == 0) return "the piece lasts no time at all";
  const double seconds = Seconds(length, static_cast<int>(division), tempi);
  if (seconds > kMaxMidiSeconds) {
    return "the piece plays for more than " + std::to_string(static_cast<long>(kMaxMidiSeconds / 60)) + " minutes";
  }
  facts = piece;
  facts.notes = NotesOf(played, facts.notesExact);
  facts.lengthTicks = length;
  facts.seconds = seconds;
  facts.events = events;
  facts.bytes = at;
  if (facts.noteChannels & ~(1u << kDrumChannel)) facts.programs.set(0);
  if (facts.noteChannels & (1u << kDrumChannel)) facts.drumKits.set(0);
  return "";
}

std::string ReadCheckedMidi(const std::string& path, std::vector<std::uint8_t>& piece, MidiFacts& facts) {
  piece.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return "the file cannot be opened";
  // Read in pieces, so that a piece of a few kilobytes holds no more; one byte more than a
  // piece may have tells a file that is too large.
  std::vector<std::uint8_t> bytes;
  char chunk[1 << 14];
  while (in && bytes.size() <= kMaxMidiFileBytes) {
    in.read(chunk, sizeof chunk);
    bytes.insert(bytes.end(), chunk, chunk + in.gcount());
  }
  if (in.bad()) return "the file cannot be read";
  if (bytes.size() > kMaxMidiFileBytes) return "the file is larger than " + std::to_string(kMaxMidiFileBytes) + " bytes";
  if (std::string problem = CheckMidi(bytes.data(), bytes.size(), facts); !problem.empty()) return problem;
  bytes.resize(facts.bytes);
  piece = std::move(bytes);
  return "";
}

}  // namespace pv
