// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/midi_check.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Pieces of a Standard MIDI File, put together by hand.
Bytes& operator+=(Bytes& a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Bytes operator+(Bytes a, const Bytes& b) { return a += b; }
Bytes Be32(std::uint32_t v) { return {Bytes::value_type(v >> 24), Bytes::value_type(v >> 16), Bytes::value_type(v >> 8), Bytes::value_type(v)}; }
Bytes Header(unsigned format, unsigned tracks, unsigned division, std::uint32_t length = 6) {
  return Bytes{'M', 'T', 'h', 'd'} + Be32(length) +
         Bytes{Bytes::value_type(format >> 8), Bytes::value_type(format), Bytes::value_type(tracks >> 8),
               Bytes::value_type(tracks), Bytes::value_type(division >> 8), Bytes::value_type(division)};
}
Bytes Chunk(const char (&id)[5], const Bytes& body) { return Bytes(id, id + 4) + Be32(static_cast<std::uint32_t>(body.size())) + body; }
Bytes Track(const Bytes& events) { return Chunk("MTrk", events); }
Bytes Repeat(const Bytes& b, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) out += b;
  return out;
}

const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};
// Tempo 250000 us a quarter note (240 beats a minute).
const Bytes kFastTempo = {0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90};
// Two notes, the second under running status: 96 + 96 ticks.
const Bytes kNotes = {0x00, 0x90, 60, 100, 0x60, 60, 0, 0x00, 64, 100, 0x60, 64, 0};

// The file `bytes` in a folder of its own (other test programs may run at the same time),
// removed afterwards.
struct FileOnDisk {
  explicit FileOnDisk(const Bytes& bytes) : path(folder.path / "piece.mid") {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  pv::test::TempFolder folder;
  fs::path path;
};

TEST(CheckMidi, WellFormedPiecesPassWithTheirLengthAndPlayingTime) {
  const struct {
    const char* name;
    Bytes file;
    long ticks;
    double seconds;
    std::uint16_t noteChannels;
    std::vector<int> programs = {0};
    std::vector<int> drumKits = {};
  } cases[] = {
      {"format 0 at the default tempo", Header(0, 1, 96) + Track(kNotes + kEnd), 192, 1.0, 0x0001},
      {"format 1, tempo in the first track, the longest track counts",
       Header(1, 2, 96) + Track(kFastTempo + kEnd) + Track(kNotes + Bytes{0x60, 0xFF, 0x2F, 0x00}), 288, 0.75, 0x0001},
      {"a tempo change half way", Header(0, 1, 96) + Track(kNotes + Bytes{0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90} + kNotes + kEnd),
       384, 1.0 + 0.5, 0x0001},
      {"an unknown chunk between the tracks is skipped",
       Header(1, 2, 96) + Track(kEnd) + Chunk("XFIH", Bytes(10, 0x42)) + Track(kNotes + kEnd), 192, 1.0, 0x0001},
      {"system exclusive and text events", Header(0, 1, 96) + Track(Bytes{0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0xFF, 0x03, 0x02, 'h', 'i'} + kNotes + kEnd), 192, 1.0, 0x0001},
      {"drums on channel 10 and a bass on channel 3; a note-on of velocity 0 on channel 2 is none",
       Header(0, 1, 96) + Track(Bytes{0x00, 0x99, 36, 100, 0x00, 0x92, 40, 100, 0x00, 0x91, 50, 0, 0x60, 0x89, 36, 0, 0x00, 0x82, 40, 0} + kEnd),
       96, 0.5, 0x0204, {0}, {0}},
      {"program changes: a calliope on channel 1, a drum kit on channel 10 that plays no note",
       Header(0, 1, 96) + Track(Bytes{0x00, 0xC0, 82, 0x00, 0xC9, 25} + kNotes + kEnd), 192, 1.0, 0x0001, {0, 82}, {25}},
      {"no notes at all", Header(0, 1, 96) + Track(Bytes{0x60, 0xFF, 0x2F, 0x00}), 96, 0.5, 0x0000, {}, {}},
  };
  for (const auto& c : cases) {
    MidiFacts facts;
    EXPECT_EQ(CheckMidi(c.file.data(), c.file.size(), facts), "") << c.name;
    EXPECT_EQ(facts.lengthTicks, c.ticks) << c.name;
    EXPECT_NEAR(facts.seconds, c.seconds, 1e-9) << c.name;
    EXPECT_EQ(facts.bytes, c.file.size()) << c.name;
    EXPECT_EQ(facts.noteChannels, c.noteChannels) << c.name;
    std::bitset<128> programs, drumKits;
    for (int p : c.programs) programs.set(p);
    for (int k : c.drumKits) drumKits.set(k);
    EXPECT_EQ(facts.programs, programs) << c.name;
    EXPECT_EQ(facts.drumKits, drumKits) << c.name;
  }
}

// Which instrument sounds each note, as a General MIDI synthesiser starts a piece: program 0
// on every melodic channel, kit 0 on channel 10, each program change from then on in its track.
TEST(CheckMidi, TellsEachNoteWithTheInstrumentThatSoundsIt) {
  using N = MidiNote;
  const Bytes kLaterEnd = {0x60, 0xFF, 0x2F, 0x00};
  const struct {
    const char* name;
    Bytes file;
    std::vector<MidiNote> notes;
    bool exact = true;
  } cases[] = {
      {"a note before a program change is the piano's, the one after it the calliope's; each kind once",
       Header(0, 1, 96) + Track(Bytes{0x00, 0x90, 60, 100, 0x00, 0x80, 60, 0, 0x00, 0xC0, 82, 0x00, 0x90, 60, 100,
                                      0x00, 60, 0, 0x00, 60, 100, 0x00, 0x80, 60, 0} + kLaterEnd),
       {N{0, 0, 60, 100}, N{0, 82, 60, 100}}},
      {"drums are kit 0 until channel 10 changes its kit; a note-on of velocity 0 is none",
       Header(0, 1, 96) + Track(Bytes{0x00, 0x99, 36, 90, 0x00, 0xC9, 25, 0x00, 0x99, 38, 80, 0x00, 0x91, 50, 0} + kLaterEnd),
       {N{128, 0, 36, 90}, N{128, 25, 38, 80}}},
      {"channels keep their own programs; running status carries the velocity",
       Header(0, 1, 96) + Track(Bytes{0x00, 0xC1, 36, 0x00, 0x91, 40, 70, 0x00, 0x90, 64, 50, 0x00, 67, 51} + kLaterEnd),
       {N{0, 0, 64, 50}, N{0, 0, 67, 51}, N{0, 36, 40, 70}}},
      {"a program changed in one track and played in another cannot be told for sure",
       Header(1, 2, 96) + Track(Bytes{0x00, 0xC0, 40} + kLaterEnd) + Track(Bytes{0x00, 0x90, 60, 100} + kLaterEnd),
       {N{0, 0, 60, 100}}, false},
      {"a bank select cannot be told for sure",
       Header(0, 1, 96) + Track(Bytes{0x00, 0xB0, 0, 8, 0x00, 0xC0, 4, 0x00, 0x90, 60, 100} + kLaterEnd),
       {N{0, 4, 60, 100}}, false},
      {"bank 0 selected is what there is anyway",
       Header(0, 1, 96) + Track(Bytes{0x00, 0xB0, 0, 0, 0x00, 0xB0, 32, 0, 0x00, 0x90, 60, 100} + kLaterEnd),
       {N{0, 0, 60, 100}}},
  };
  for (const auto& c : cases) {
    MidiFacts facts;
    ASSERT_EQ(CheckMidi(c.file.data(), c.file.size(), facts), "") << c.name;
    EXPECT_EQ(facts.notes, c.notes) << c.name;
    EXPECT_EQ(facts.notesExact, c.exact) << c.name;
  }
}

TEST(CheckMidi, RefusesMalformedOrUnboundedPieces) {
  const Bytes good = Track(kNotes + kEnd);
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"a WAV", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0, 0, 0}},
      {"header cut short", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0}},
      {"header length not 6", Header(0, 1, 96, 0x20006) + good},
      {"format 2", Header(2, 1, 96) + good},
      {"format 0 with two tracks", Header(0, 2, 96) + good + good},
      {"no tracks", Header(1, 0, 96)},
      {"too many tracks", Header(1, 65, 96) + Repeat(good, 65)},
      {"time-code timing", Header(0, 1, 0xE728) + good},
      {"no ticks per quarter note", Header(0, 1, 0) + good},
      {"fewer tracks than the header says", Header(1, 2, 96) + good},
      {"a track longer than the file", Header(0, 1, 96) + Bytes{'M', 'T', 'r', 'k'} + Be32(1000) + kNotes + kEnd},
      {"a chunk with an unprintable name", Header(0, 1, 96) + Bytes{0, 0xFF, 0, 1} + Be32(0) + good},
      {"a track without its end", Header(0, 1, 96) + Track(kNotes)},
      {"bytes after the end of track", Header(0, 1, 96) + Track(kEnd + kNotes)},
      {"a track ending inside an event", Header(0, 1, 96) + Track(Bytes{0x00, 0x90, 60})},
      {"a data byte with no running status", Header(0, 1, 96) + Track(Bytes{0x00, 60, 100} + kEnd)},
      {"running status after a meta event", Header(0, 1, 96) + Track(Bytes{0x00, 0x90, 60, 100, 0x00, 0xFF, 0x01, 0x00, 0x60, 60, 0} + kEnd)},
      {"a data byte above 127", Header(0, 1, 96) + Track(Bytes{0x00, 0x90, 60, 200} + kEnd)},
      {"a system real-time byte", Header(0, 1, 96) + Track(Bytes{0x00, 0xF8} + kEnd)},
      {"a delta time of five bytes", Header(0, 1, 96) + Track(Bytes{0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 100} + kEnd)},
      {"a meta event longer than its track", Header(0, 1, 96) + Track(Bytes{0x00, 0xFF, 0x01, 0x7F, 'x'})},
      {"a tempo of two bytes", Header(0, 1, 96) + Track(Bytes{0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1} + kNotes + kEnd)},
      {"a tempo of zero", Header(0, 1, 96) + Track(Bytes{0x00, 0xFF, 0x51, 0x03, 0, 0, 0} + kNotes + kEnd)},
      {"a tempo of one microsecond", Header(0, 1, 96) + Track(Bytes{0x00, 0xFF, 0x51, 0x03, 0, 0, 1} + kNotes + kEnd)},
      {"an end of track with data", Header(0, 1, 96) + Track(kNotes + Bytes{0x00, 0xFF, 0x2F, 0x01, 0x00})},
      {"a piece of no length", Header(0, 1, 96) + Track(kEnd)},
      {"a piece of more than half an hour", Header(0, 1, 1) + Track(Bytes{0x00, 0x90, 60, 100, 0x9C, 0x20, 60, 0} + kEnd)},  // 3616 quarters
      {"a track longer than a player can count",
       Header(0, 1, 96) + Track(Repeat(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 0}, 9) + kEnd)},
      {"too many events", Header(0, 1, 96) + Track(Repeat(Bytes{0x00, 0x90, 60, 100}, 200001) + kEnd)},
  };
  for (const auto& c : cases) {
    MidiFacts facts;
    EXPECT_NE(CheckMidi(c.file.data(), c.file.size(), facts), "") << c.name;
    EXPECT_EQ(facts.lengthTicks, 0) << c.name;
  }
}

TEST(ReadCheckedMidi, HandsOverTheFileUpToItsLastTrack) {
  const Bytes piece = Header(0, 1, 96) + Track(kNotes + kEnd);
  const FileOnDisk padded(piece + Bytes(128, 0x1A));  // padding left by an old copy program
  Bytes read;
  MidiFacts facts;
  EXPECT_EQ(ReadCheckedMidi(padded.path.string(), read, facts), "");
  EXPECT_EQ(read, piece);
  EXPECT_LT(read.capacity(), 64u * 1024) << "a piece of a few bytes holds room for the largest";
  EXPECT_EQ(facts.lengthTicks, 192);

  const FileOnDisk tooLarge(Header(0, 1, 96) + Track(kNotes + Repeat(Bytes{0x00, 0xFF, 0x01, 0x00}, 300000) + kEnd));
  EXPECT_NE(ReadCheckedMidi(tooLarge.path.string(), read, facts), "");
  EXPECT_TRUE(read.empty());
  const pv::test::TempFolder empty;
  EXPECT_NE(ReadCheckedMidi(empty.In("no such piece.mid"), read, facts), "");
}

TEST(ReadCheckedMidi, TheProgramsOwnPiecesPassAndTheHostileOneDoesNot) {
  const char* programFolder = std::getenv("PARVENDAL_PROGRAM_DIR");
  const char* sourceFolder = std::getenv("PARVENDAL_SOURCE_DIR");
  ASSERT_TRUE(programFolder && sourceFolder);
  int pieces = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(programFolder)) {
    if (e.path().extension() != ".mid") continue;
    Bytes read;
    MidiFacts facts;
    EXPECT_EQ(ReadCheckedMidi(e.path().string(), read, facts), "") << e.path();
    EXPECT_GT(facts.seconds, 5) << e.path();
    ++pieces;
  }
  EXPECT_GE(pieces, 13) << "the program folder holds every piece of music";

  Bytes read;
  MidiFacts facts;
  EXPECT_NE(ReadCheckedMidi(fs::path(sourceFolder) / "tests/fixtures/hostile/looping.mid", read, facts), "");
}

}  // namespace
}  // namespace pv
