#pragma once
// MIDI music: FluidSynth players under names, rendered by one General MIDI synthesiser. Not
// locked and not cheap: only the music thread calls it.

#include <fluidsynth.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pv {

class MidiMusic {
 public:
  // Starts the synthesiser and, when `withSoundfont`, loads the General MIDI soundfont with
  // only its headers read up front: an instrument's samples are read when a piece plays it
  // and let go when no piece does. Without a soundfont the pieces run their course silently.
  MidiMusic(int sampleRate, bool withSoundfont);
  ~MidiMusic();
  MidiMusic(const MidiMusic&) = delete;
  MidiMusic& operator=(const MidiMusic&) = delete;

  // `piece` is a checked Standard MIDI File that plays notes on the channels of the bit mask
  // `noteChannels`. A name opened again takes the new piece.
  bool Open(const std::string& alias, const std::vector<std::uint8_t>& piece, std::uint16_t noteChannels);
  bool Play(const std::string& alias);
  // Where the piece named is, in ticks; nullopt for a name that is not open.
  std::optional<long> Tick(const std::string& alias) const;
  // True once the piece named has played to its end.
  bool Done(const std::string& alias) const;
  void CloseAll();

  // Writes `frames` interleaved stereo frames (replacing what is in `out`).
  void Render(float* out, int frames);

 private:
  struct Player {
    fluid_player_t* player = nullptr;
    std::uint16_t noteChannels = 0;
  };
  static void Close(fluid_player_t* player);
  void ResetChannels(std::uint16_t noteChannels);

  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  std::map<std::string, Player> players_;
};

}  // namespace pv
