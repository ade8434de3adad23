// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A strict reader of Standard MIDI Files. Every piece of music is read with it before the
// synthesiser sees a byte: a piece it accepts is well formed (header, chunk lengths, events,
// running status), plays at a sane tempo for a sane time, and has a bounded number of events.
// Files are read and judged here; nothing is played.

#include <bitset>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pv {

// Bounds of a piece of background music.
inline constexpr std::size_t kMaxMidiFileBytes = 1 << 20;
inline constexpr int kMaxMidiTracks = 64;
inline constexpr long kMaxMidiEvents = 200000;
inline constexpr double kMaxMidiSeconds = 30 * 60;
// Microseconds per quarter note: 1000 down to 10 beats a minute.
inline constexpr long kMinMidiTempo = 60000;
inline constexpr long kMaxMidiTempo = 6000000;

// A note as a General MIDI synthesiser hears it: the instrument it sounds (bank 128: a drum
// kit), its key and its velocity.
struct MidiNote {
  std::uint8_t bank = 0;
  std::uint8_t program = 0;
  std::uint8_t key = 0;
  std::uint8_t velocity = 0;
  friend auto operator<=>(const MidiNote&, const MidiNote&) = default;
};

// What the reader learnt of a sound piece.
struct MidiFacts {
  long lengthTicks = 0;     // the longest track, its end-of-track delta included
  double seconds = 0;       // how long that takes under the piece's tempo changes
  long events = 0;          // in all tracks
  std::uint16_t noteChannels = 0;  // bit n set: channel n (0-15) plays a note
  // The General MIDI instruments the piece can sound: program 0 when a melodic channel plays
  // notes (what a channel starts with), drum kit 0 when channel 10 does, and every program
  // a program change asks for (on channel 10 a drum kit). Bank selects are not followed.
  std::bitset<128> programs;
  std::bitset<128> drumKits;
  // Every kind of note the piece plays, each once, in order: with the program its channel has
  // then in the order of the note's own track (from program 0 or kit 0).
  std::vector<MidiNote> notes;
  // False when a note may sound another instrument than `notes` says: a bank other than 0 is
  // selected, or a channel's program is changed by a track other than the one playing the note.
  bool notesExact = true;
  std::size_t bytes = 0;    // where the last track ends; anything after it is never read
};

// Reads a whole Standard MIDI File held in memory. Returns what is wrong with it, or an
// empty text and the facts of the piece.
std::string CheckMidi(const std::uint8_t* data, std::size_t size, MidiFacts& facts);

// Reads a file of at most kMaxMidiFileBytes and checks it. On success `piece` holds the bytes
// the synthesiser is to be given (the file up to the end of its last track); otherwise the
// text says what is wrong.
std::string ReadCheckedMidi(const std::string& path, std::vector<std::uint8_t>& piece, MidiFacts& facts);

}  // namespace pv
