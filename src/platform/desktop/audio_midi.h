#pragma once
// MIDI music: FluidSynth players under names, rendered by one General MIDI synthesiser into
// the audio device's buffers. Not locked: the owner serialises calls with the audio thread.

#include <fluidsynth.h>

#include <map>
#include <optional>
#include <string>

namespace pv {

class MidiMusic {
 public:
  // Loads the soundfont; without one the pieces still run their course, silently.
  explicit MidiMusic(int sampleRate);
  ~MidiMusic();
  MidiMusic(const MidiMusic&) = delete;
  MidiMusic& operator=(const MidiMusic&) = delete;

  bool Open(const std::string& path, const std::string& alias);
  bool Play(const std::string& alias);
  // In ticks of the piece; nullopt for a name that is not open.
  std::optional<long> Length(const std::string& alias) const;
  std::optional<long> Position(const std::string& alias) const;
  void CloseAll();

  // Writes `frames` interleaved stereo frames (replacing what is in `out`).
  void Render(float* out, int frames);

 private:
  static void Close(fluid_player_t* player);

  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  std::map<std::string, fluid_player_t*> players_;
};

}  // namespace pv
