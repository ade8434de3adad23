// The music's own instruments file: the General MIDI soundfont cut down to the instruments
// the pieces play, and the player's choice between it and the whole soundfont.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/desktop/audio_midi.h"
#include "platform/midi_check.h"
#include "soundfont_subset.h"

namespace pv::media {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

struct Folder {
  Folder() {
    std::random_device rd;
    path = fs::temp_directory_path() / ("pv soundfont test " + std::to_string(rd()));
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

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
  std::vector<float> Note(PresetNumber p, int key) {
    const int channel = p.bank == 128 ? 9 : 0;
    fluid_synth_program_select(synth, channel, id, p.bank, p.program);
    std::vector<float> out(2 * kRate);
    fluid_synth_noteon(synth, channel, key, 100);
    fluid_synth_write_float(synth, kRate / 2, out.data(), 0, 2, out.data(), 1, 2);
    fluid_synth_noteoff(synth, channel, key);
    fluid_synth_write_float(synth, kRate / 2, out.data() + kRate, 0, 2, out.data() + kRate, 1, 2);
    return out;
  }
  fluid_settings_t* settings;
  fluid_synth_t* synth;
  int id;
};

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(SoundfontSubset, HoldsThePresetsNamedAndPlaysThemAsTheWholeSoundfontDoes) {
  Folder folder;
  const fs::path subset = folder.path / "subset.sf2";
  const PresetNumber calliope{0, 82}, strings{0, 45}, drums{128, 0}, absent{3, 7};
  EXPECT_EQ(WriteSoundfontSubset(PV_SOUNDFONT, subset, {calliope, strings, drums, absent}),
            std::vector<PresetNumber>{absent});
  EXPECT_LT(fs::file_size(subset), fs::file_size(PV_SOUNDFONT) / 5);

  Synth whole(PV_SOUNDFONT), cut(subset);
  ASSERT_GE(cut.id, 0) << "the subset does not load";
  for (PresetNumber p : {calliope, strings, drums}) EXPECT_TRUE(cut.Holds(p)) << p.bank << ":" << p.program;
  for (PresetNumber p : {PresetNumber{0, 0}, PresetNumber{0, 81}, PresetNumber{128, 25}}) EXPECT_FALSE(cut.Holds(p));
  // The same zones, generators, loops and samples: the same sound, to the last bit.
  for (const auto& [preset, key] : {std::pair{calliope, 72}, std::pair{strings, 40}, std::pair{drums, 38}}) {
    const std::vector<float> original = whole.Note(preset, key);
    EXPECT_GT(Peak(original), 0.01f);
    EXPECT_EQ(cut.Note(preset, key), original) << preset.bank << ":" << preset.program;
  }
}

TEST(SoundfontSubset, RefusesWhatIsNotASoundfont) {
  Folder folder;
  const fs::path notSoundfont = folder.path / "not.sf2";
  std::ofstream(notSoundfont) << "RIFF\x04\0\0\0sfbk and then nothing of the sort";
  EXPECT_THROW(WriteSoundfontSubset(notSoundfont, folder.path / "out.sf2", {{0, 0}}), std::runtime_error);
  EXPECT_THROW(WriteSoundfontSubset(folder.path / "missing.sf2", folder.path / "out.sf2", {{0, 0}}), std::runtime_error);
}

TEST(MusicInstruments, TheProgramFolderHoldsEveryInstrumentItsPiecesPlay) {
  std::vector<fs::path> pieces;
  for (const fs::directory_entry& e : fs::directory_iterator(PV_BUILT_PROGRAM_DIR)) {
    if (e.path().extension() == ".mid") pieces.push_back(e.path());
  }
  ASSERT_FALSE(pieces.empty());
  const fs::path instruments = fs::path(PV_BUILT_PROGRAM_DIR) / MidiMusic::kInstrumentsFile;
  Synth ours(instruments);
  ASSERT_GE(ours.id, 0);
  const std::vector<PresetNumber> needed = PresetsOfPieces(pieces);
  EXPECT_GE(needed.size(), 2u);
  for (PresetNumber p : needed) EXPECT_TRUE(ours.Holds(p)) << p.bank << ":" << p.program;
  EXPECT_LT(fs::file_size(instruments), fs::file_size(PV_SOUNDFONT) / 3);
}

// A one-track piece: a program change on channel 1, then one note of half a second.
std::vector<std::uint8_t> OneNotePiece(int program) {
  std::vector<std::uint8_t> events = {0x00, 0xC0, static_cast<std::uint8_t>(program), 0x00, 0x90, 67, 100,
                                      0x30, 0x80, 67, 0, 0x00, 0xFF, 0x2F, 0x00};
  std::vector<std::uint8_t> smf = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0,
                                   static_cast<std::uint8_t>(events.size())};
  for (std::uint8_t b : events) smf.push_back(b);  // (insert trips a false bounds warning of GCC 12)
  return smf;
}

// The piece as the program's player plays it from `folder`, until it ends.
std::vector<float> Played(int program, const fs::path& folder) {
  const std::vector<std::uint8_t> piece = OneNotePiece(program);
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

TEST(MusicInstruments, APieceSoundsAsWithTheWholeSoundfontWhetherTheFileHoldsItsInstrumentOrNot) {
  Folder withFile, without;
  ASSERT_TRUE(WriteSoundfontSubset(PV_SOUNDFONT, withFile.path / MidiMusic::kInstrumentsFile, {{0, 0}}).empty());
  for (int program : {0, 40}) {  // piano, held by the file; a violin, which it lacks
    const std::vector<float> whole = Played(program, without.path);
    EXPECT_GT(Peak(whole), 0.01f) << program;
    EXPECT_EQ(Played(program, withFile.path), whole) << program;
  }
}

}  // namespace
}  // namespace pv::media
