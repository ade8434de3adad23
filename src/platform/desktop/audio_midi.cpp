// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/audio_midi.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "formats/instrument_notes.h"
#include "platform/desktop/fluidsynth_library.h"
#include "platform/desktop/standard_error_log.h"

namespace pv {

namespace {

// Music stays clearly under the spoken prompts and effects, which play at full level.
constexpr double kMusicGain = 0.5;
// Voices sounding at once: our pieces play a tune, its chords and a bass.
constexpr int kPolyphony = 64;
constexpr int kChannels = 16;
constexpr int kDrumChannel = 9;
constexpr int kResetAllControllers = 121;

// The General MIDI soundfont where Debian installs one, or empty.
std::string FindSoundfont() {
  // The alternatives link first (the soundfont the machine's owner chose), then the packages.
  static const char* const kCandidates[] = {
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/soundfonts/default.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
  };
  for (const char* candidate : kCandidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}

}  // namespace

MidiMusic::MidiMusic(int sampleRate, bool withSoundfont) : withSoundfont_(withSoundfont), fs_(FluidSynth()) {
  if (!fs_) return;
  // Missing instruments and the like would otherwise fill the terminal while music plays.
  fs_->fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fs_->fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fs_->fluid_set_log_function(FLUID_DBG, nullptr, nullptr);

  settings_ = fs_->new_fluid_settings();
  fs_->fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
  fs_->fluid_settings_setnum(settings_, "synth.gain", kMusicGain);
  fs_->fluid_settings_setint(settings_, "synth.polyphony", kPolyphony);
  // The General MIDI soundfont is 140 MB of samples, of which a piece uses a handful.
  fs_->fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  // Each piece is started on channels set up for it (ResetChannels), not on a synthesiser
  // reset, which would read the piano and the whole drum kit for every channel.
  fs_->fluid_settings_setint(settings_, "player.reset-synth", 0);
  synth_ = fs_->new_fluid_synth(settings_);
  if (!synth_) DesktopLog().Write(LogLevel::Warning, "the MIDI synthesiser could not start; music is off.");
}

MidiMusic::~MidiMusic() {
  CloseAll();
  if (synth_) fs_->delete_fluid_synth(synth_);
  if (settings_) fs_->delete_fluid_settings(settings_);
}

bool MidiMusic::Open(const std::string& alias, const std::vector<std::uint8_t>& piece, const MidiFacts& facts,
                     const std::string& folder) {
  if (!synth_) return false;
  LoadInstruments(facts, folder);
  fluid_player_t* player = fs_->new_fluid_player(synth_);
  if (!player) return false;
  // The player keeps a copy of the bytes.
  if (fs_->fluid_player_add_mem(player, piece.data(), piece.size()) != FLUID_OK) {
    Close(player);
    return false;
  }
  if (auto it = players_.find(alias); it != players_.end()) {
    Close(it->second.player);
    players_.erase(it);
  }
  players_[alias] = Player{player, facts.noteChannels};
  return true;
}

void MidiMusic::LoadInstruments(const MidiFacts& facts, const std::string& folder) {
  if (!synth_ || !withSoundfont_ || HasInstruments(facts)) return;
  // Ours first (a tenth of the memory) when it plays every note of the piece; the whole
  // General MIDI set for a piece it cannot play.
  if (!folder.empty() && ourNotes_.empty()) {
    const std::string ours = (std::filesystem::path(folder) / kInstrumentsFile).string();
    std::vector<MidiNote> notes = ReadInstrumentNotes(InstrumentNotesFile(ours));
    std::error_code error;
    if (PlaysOnly(facts, notes) && std::filesystem::is_regular_file(ours, error) && Load(ours)) {
      ourNotes_ = std::move(notes);
      return;
    }
  }
  const std::string generalMidi = FindSoundfont();
  if (!generalMidi.empty()) {
    wholeLoaded_ = Load(generalMidi) || wholeLoaded_;
  } else if (!toldNoSoundfont_) {
    toldNoSoundfont_ = true;
    DesktopLog().Write(LogLevel::Warning,
                       "no General MIDI soundfont in /usr/share/sounds/sf2 (install fluid-soundfont-gm); "
                       "music may be silent.");
  }
}

bool MidiMusic::HasInstruments(const MidiFacts& facts) const {
  return wholeLoaded_ || (!ourNotes_.empty() && PlaysOnly(facts, ourNotes_));
}

// Reads a soundfont once; false when it cannot be read.
bool MidiMusic::Load(const std::string& soundfont) {
  if (!loaded_.insert(soundfont).second) return false;
  // No presets are chosen on loading: the channels get theirs when a piece starts.
  if (fs_->fluid_synth_sfload(synth_, soundfont.c_str(), 0) >= 0) return true;
  DesktopLog().Write(LogLevel::Warning, "the soundfont " + soundfont + " could not be loaded; music may be silent.");
  return false;
}

bool MidiMusic::Play(const std::string& alias) {
  auto it = players_.find(alias);
  if (it == players_.end()) return false;
  ResetChannels(it->second.noteChannels);
  return fs_->fluid_player_play(it->second.player) == FLUID_OK;
}

void MidiMusic::ResetChannels(std::uint16_t noteChannels) {
  // What a General MIDI synthesiser starts with (program 0, the standard kit on channel 10),
  // on the channels that play notes; the others hold no instrument, so none is read for them.
  for (int channel = 0; channel < kChannels; ++channel) {
    fs_->fluid_synth_cc(synth_, channel, kResetAllControllers, 0);
    if (channel != kDrumChannel) fs_->fluid_synth_bank_select(synth_, channel, 0);
    if (noteChannels & (1u << channel)) {
      fs_->fluid_synth_program_change(synth_, channel, 0);
    } else {
      fs_->fluid_synth_unset_program(synth_, channel);
    }
  }
}

std::optional<long> MidiMusic::Tick(const std::string& alias) const {
  auto it = players_.find(alias);
  if (it == players_.end()) return std::nullopt;
  return fs_->fluid_player_get_current_tick(it->second.player);
}

bool MidiMusic::Done(const std::string& alias) const {
  auto it = players_.find(alias);
  return it != players_.end() && fs_->fluid_player_get_status(it->second.player) == FLUID_PLAYER_DONE;
}

void MidiMusic::CloseAll() {
  for (auto& [alias, p] : players_) Close(p.player);
  players_.clear();
  if (synth_) fs_->fluid_synth_all_sounds_off(synth_, -1);
}

void MidiMusic::Render(float* out, int frames) {
  if (!synth_) {
    std::fill(out, out + 2 * frames, 0.0f);
    return;
  }
  fs_->fluid_synth_write_float(synth_, frames, out, 0, 2, out, 1, 2);
}

void MidiMusic::Close(fluid_player_t* player) const {
  fs_->fluid_player_stop(player);
  fs_->delete_fluid_player(player);
}

}  // namespace pv
