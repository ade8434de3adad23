#include "platform/desktop/audio_midi.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace pv {

namespace {

// Music stays clearly under the spoken prompts and effects, which play at full level.
constexpr double kMusicGain = 0.5;

// The synthesiser renders in blocks of this many frames.
constexpr int kPrimeFrames = 64;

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

MidiMusic::MidiMusic(int sampleRate) {
  // Missing instruments and the like would otherwise fill the terminal while music plays.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);

  settings_ = new_fluid_settings();
  fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
  fluid_settings_setnum(settings_, "synth.gain", kMusicGain);
  synth_ = new_fluid_synth(settings_);
  if (!synth_) {
    std::fprintf(stderr, "Parvendal: the MIDI synthesiser could not start; music is off.\n");
    return;
  }
  const std::string soundfont = FindSoundfont();
  if (soundfont.empty()) {
    std::fprintf(stderr,
                 "Parvendal: no General MIDI soundfont in /usr/share/sounds/sf2 (install fluid-soundfont-gm); "
                 "music is silent.\n");
    return;
  }
  if (fluid_synth_sfload(synth_, soundfont.c_str(), 1) < 0) {
    std::fprintf(stderr, "Parvendal: the soundfont %s could not be loaded; music is silent.\n", soundfont.c_str());
  }
}

MidiMusic::~MidiMusic() {
  CloseAll();
  if (synth_) delete_fluid_synth(synth_);
  delete_fluid_settings(settings_);
}

bool MidiMusic::Open(const std::string& path, const std::string& alias) {
  if (!synth_ || !fluid_is_midifile(path.c_str())) return false;
  fluid_player_t* player = new_fluid_player(synth_);
  if (!player) return false;
  if (fluid_player_add(player, path.c_str()) != FLUID_OK) {
    Close(player);
    return false;
  }
  // A name opened again takes the new piece.
  if (auto it = players_.find(alias); it != players_.end()) {
    Close(it->second);
    players_.erase(it);
  }
  players_[alias] = player;
  return true;
}

bool MidiMusic::Play(const std::string& alias) {
  auto it = players_.find(alias);
  if (it == players_.end() || fluid_player_play(it->second) != FLUID_OK) return false;
  // The player reads its file on the first rendered block; render one now so the length is
  // known as soon as play returns (otherwise length and position would both read 0, which
  // means "ended" to the caller). The block is dropped: a millisecond of the piece.
  std::array<float, 2 * kPrimeFrames> scratch{};
  Render(scratch.data(), kPrimeFrames);
  // A file that cannot be read ends at once.
  return fluid_player_get_status(it->second) == FLUID_PLAYER_PLAYING;
}

std::optional<long> MidiMusic::Length(const std::string& alias) const {
  auto it = players_.find(alias);
  if (it == players_.end()) return std::nullopt;
  return fluid_player_get_total_ticks(it->second);
}

std::optional<long> MidiMusic::Position(const std::string& alias) const {
  auto it = players_.find(alias);
  if (it == players_.end()) return std::nullopt;
  fluid_player_t* player = it->second;
  const long total = fluid_player_get_total_ticks(player);
  // The tick count runs on past the end, and the status stays "playing" for a while after it.
  if (fluid_player_get_status(player) == FLUID_PLAYER_DONE) return total;
  return std::min<long>(fluid_player_get_current_tick(player), total);
}

void MidiMusic::CloseAll() {
  for (auto& [alias, player] : players_) Close(player);
  players_.clear();
  if (synth_) fluid_synth_all_sounds_off(synth_, -1);
}

void MidiMusic::Render(float* out, int frames) {
  if (!synth_) {
    std::fill(out, out + 2 * frames, 0.0f);
    return;
  }
  fluid_synth_write_float(synth_, frames, out, 0, 2, out, 1, 2);
}

void MidiMusic::Close(fluid_player_t* player) {
  fluid_player_stop(player);
  delete_fluid_player(player);
}

}  // namespace pv
