// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The music's own instruments file: the General MIDI soundfont cut down to the notes the
// pieces play, and the player's choice between it and the whole soundfont.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/instrument_notes.h"
#include "formats/midi_check.h"
#include "platform/desktop/audio_midi.h"
#include "soundfont_subset.h"
#include "support/temp_folder.h"

namespace pv::media {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr int kRate = 44100;

// A synthesiser with one soundfont, for looking into it and playing it note by note.
struct Synth {
  explicit Synth(const fs::path& soundfont) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    synth = new_fluid_synth(settings);
    id = fluid_synth_sfload(synth, soundfont.c_str(), 0);
  }
  ~Synth() {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }
  bool Holds(PresetNumber p) const {
    return fluid_sfont_get_preset(fluid_synth_get_sfont_by_id(synth, id), p.bank, p.program) != nullptr;
  }
  // Half a second of a note on the preset, then half a second of its release.
  std::vector<float> Note(MidiNote n) {
    const int channel = n.bank == 128 ? 9 : 0;
    fluid_synth_program_select(synth, channel, id, n.bank, n.program);
    std::vector<float> out(2 * kRate);
    const int key = n.key;
    fluid_synth_noteon(synth, channel, key, n.velocity);
    fluid_synth_write_float(synth, kRate / 2, out.data(), 0, 2, out.data(), 1, 2);
    fluid_synth_noteoff(synth, channel, key);
    fluid_synth_write_float(synth, kRate / 2, out.data() + kRate, 0, 2, out.data() + kRate, 1, 2);
    return out;
  }
  fluid_settings_t* settings;
  fluid_synth_t* synth;
  int id;
};

// Peaks of a note one hears, and of silence (a reverberation's last traces).
constexpr float kHeard = 0.005f, kSilent = 1e-4f;

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(SoundfontSubset, PlaysTheNotesNamedAsTheWholeSoundfontDoesAndKeepsNoOtherZone) {
  TempFolder folder;
  const fs::path subset = folder.path / "subset.sf2";
  // Two keys of the calliope, a string bass note, a snare, and a soft piano key; no kit 100.
  const MidiNote calliope{0, 82, 72, 100}, calliopeLow{0, 82, 55, 60}, strings{0, 45, 40, 100}, snare{128, 0, 38, 100},
      softPiano{0, 0, 60, 45}, absent{128, 100, 38, 100};
  const std::vector<PresetNumber> notHeld = {PresetNumber{128, 100}};
  EXPECT_EQ(WriteSoundfontSubset(PV_SOUNDFONT, subset, {calliope, calliopeLow, strings, snare, softPiano, absent}), notHeld);
  EXPECT_LT(fs::file_size(subset), fs::file_size(PV_SOUNDFONT) / 10);

  Synth whole(PV_SOUNDFONT), cut(subset);
  ASSERT_GE(cut.id, 0) << "the subset does not load";
  for (PresetNumber p : {PresetNumber{0, 82}, PresetNumber{0, 45}, PresetNumber{128, 0}, PresetNumber{0, 0}}) {
    EXPECT_TRUE(cut.Holds(p)) << p.bank << ":" << p.program;
  }
  for (PresetNumber p : {PresetNumber{0, 81}, PresetNumber{128, 25}}) EXPECT_FALSE(cut.Holds(p));
  // The same zones, generators, loops and samples: the same sound, to the last bit.
  for (MidiNote n : {calliope, calliopeLow, strings, snare, softPiano}) {
    const std::vector<float> original = whole.Note(n);
    EXPECT_GT(Peak(original), kHeard);
    EXPECT_EQ(cut.Note(n), original) << int{n.program} << " key " << int{n.key};
  }
  // The piano's zones for keys an octave up, and for the same key struck hard, are left out
  // (what is left is the reverberation of the notes before).
  for (MidiNote n : {MidiNote{0, 0, 72, 45}, MidiNote{0, 0, 60, 120}}) {
    EXPECT_GT(Peak(whole.Note(n)), kHeard);
    EXPECT_LT(Peak(cut.Note(n)), kSilent) << "key " << int{n.key} << " velocity " << int{n.velocity};
  }
}

TEST(SoundfontSubset, RefusesWhatIsNotASoundfont) {
  TempFolder folder;
  const fs::path notSoundfont = folder.path / "not.sf2";
  std::ofstream(notSoundfont) << "RIFF\x04\0\0\0sfbk and then nothing of the sort";
  EXPECT_THROW(WriteSoundfontSubset(notSoundfont, folder.path / "out.sf2", {{0, 0}}), std::runtime_error);
  EXPECT_THROW(WriteSoundfontSubset(folder.path / "missing.sf2", folder.path / "out.sf2", {{0, 0}}), std::runtime_error);
}

// Blocks of `piece` as a synthesiser with the soundfont plays it from its start to its end.
class PieceRendering {
 public:
  PieceRendering(const fs::path& soundfont, const std::vector<std::uint8_t>& piece) : synth_(soundfont) {
    player_ = new_fluid_player(synth_.synth);
    fluid_player_add_mem(player_, piece.data(), piece.size());
    fluid_player_play(player_);
  }
  ~PieceRendering() { delete_fluid_player(player_); }
  bool Next(std::vector<float>& block) {
    if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE) return false;
    fluid_synth_write_float(synth_.synth, static_cast<int>(block.size() / 2), block.data(), 0, 2, block.data(), 1, 2);
    return true;
  }

 private:
  Synth synth_;
  fluid_player_t* player_;
};

TEST(MusicInstruments, EveryPieceOfTheProgramPlaysFromItsInstrumentsFileToTheLastBit) {
  const fs::path folder = PV_BUILT_PROGRAM_DIR;
  const fs::path instruments = folder / MidiMusic::kInstrumentsFile;
  const std::vector<MidiNote> listed = ReadInstrumentNotes(InstrumentNotesFile(instruments.string()));
  int pieces = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != ".mid") continue;
    ++pieces;
    std::vector<std::uint8_t> piece;
    MidiFacts facts;
    ASSERT_EQ(ReadCheckedMidi(e.path().string(), piece, facts), "") << e.path();
    EXPECT_TRUE(PlaysOnly(facts, listed)) << e.path() << " would be played from the whole soundfont";
    // Every note, as the levelled piece strikes it: a zone left out that the piece plays shows.
    PieceRendering whole(PV_SOUNDFONT, piece), ours(instruments, piece);
    std::vector<float> a(2 * 1024), b(2 * 1024);
    long blocks = 0, differing = 0;
    float peak = 0;
    while (whole.Next(a)) {
      ASSERT_TRUE(ours.Next(b)) << e.path();
      ++blocks;
      differing += a != b;
      peak = std::max(peak, Peak(a));
    }
    EXPECT_GT(peak, kHeard) << e.path();
    EXPECT_EQ(differing, 0) << e.path() << ": " << differing << " of " << blocks << " blocks differ";
  }
  EXPECT_GE(pieces, 2);
  EXPECT_LT(fs::file_size(instruments), fs::file_size(PV_SOUNDFONT) / 5);
}

// A one-track piece: a program change on channel 1, then one note of half a second.
std::vector<std::uint8_t> OneNotePiece(MidiNote n) {
  std::vector<std::uint8_t> events = {0x00, 0xC0, n.program, 0x00, 0x90, n.key, n.velocity,
                                      0x30, 0x80, n.key, 0, 0x00, 0xFF, 0x2F, 0x00};
  std::vector<std::uint8_t> smf = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0,
                                   static_cast<std::uint8_t>(events.size())};
  for (std::uint8_t b : events) smf.push_back(b);  // (insert trips a false bounds warning of GCC 12)
  return smf;
}

// The piece as the program's player plays it from `folder`, until it ends.
std::vector<float> Played(MidiNote note, const fs::path& folder) {
  const std::vector<std::uint8_t> piece = OneNotePiece(note);
  MidiFacts facts;
  EXPECT_EQ(CheckMidi(piece.data(), piece.size(), facts), "");
  MidiMusic music(kRate, true);
  EXPECT_TRUE(music.Open("piece", piece, facts, folder.string()));
  EXPECT_TRUE(music.Play("piece"));
  std::vector<float> played;
  std::vector<float> block(2 * 512);
  for (int i = 0; i < 2 * kRate / 512 && !music.Done("piece"); ++i) {
    music.Render(block.data(), 512);
    played.insert(played.end(), block.begin(), block.end());
  }
  return played;
}

// An instruments file in a folder of its own, cut for `cutFor`, its list saying `listed`.
struct InstrumentsFolder {
  InstrumentsFolder(const std::vector<MidiNote>& cutFor, const std::vector<MidiNote>& listed) {
    const fs::path file = folder.path / MidiMusic::kInstrumentsFile;
    EXPECT_TRUE(WriteSoundfontSubset(PV_SOUNDFONT, file, cutFor).empty());
    EXPECT_TRUE(WriteInstrumentNotes(InstrumentNotesFile(file.string()), listed));
  }
  TempFolder folder;
};

TEST(MusicInstruments, APieceSoundsAsWithTheWholeSoundfontWhetherTheFileHoldsItsNotesOrNot) {
  const MidiNote middleC{0, 0, 60, 100};
  const InstrumentsFolder withFile({middleC}, {middleC});
  const TempFolder without;
  // The piano's middle C, held by the file; a G it lacks; a violin, which it lacks altogether.
  for (MidiNote n : {middleC, MidiNote{0, 0, 67, 100}, MidiNote{0, 40, 67, 100}}) {
    const std::vector<float> whole = Played(n, without.path);
    EXPECT_GT(Peak(whole), kHeard) << int{n.program} << " key " << int{n.key};
    EXPECT_EQ(Played(n, withFile.folder.path), whole) << int{n.program} << " key " << int{n.key};
  }
}

TEST(MusicInstruments, APieceIsPlayedFromTheFileWhenItsListHoldsEveryNote) {
  // A list that claims a G the file was not cut for: the player believes it, and the G is silent.
  const MidiNote middleC{0, 0, 60, 100}, g{0, 0, 67, 100};
  const InstrumentsFolder lying({middleC}, {middleC, g});
  EXPECT_LT(Peak(Played(g, lying.folder.path)), kSilent);
  // Without its list the file is not used.
  const InstrumentsFolder unlisted({middleC}, {});
  EXPECT_GT(Peak(Played(g, unlisted.folder.path)), kHeard);
}

}  // namespace
}  // namespace pv::media
