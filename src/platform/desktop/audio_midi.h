// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MIDI music: FluidSynth players under names, rendered by one General MIDI synthesiser. Not
// locked and not cheap: only the music thread calls it.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "formats/midi_check.h"
#include "platform/desktop/audio_synthesiser.h"
#include "platform/desktop/fluidsynth_library.h"

namespace pv {

class MidiMusic final : public MusicSynthesiser {
 public:
  // The instruments file that comes with the program's pieces, in their folder: the General
  // MIDI soundfont cut down to the notes they play, listed beside it (instrument_notes.h).
  static constexpr const char* kInstrumentsFile = "music_instruments.sf2";

  // Starts the synthesiser. With `withSoundfont`, the instruments are read as the pieces
  // need them: a soundfont's headers when a piece first asks for one of its instruments, an
  // instrument's samples when a piece plays it (they are let go when no piece does). Without
  // a soundfont the pieces run their course silently.
  MidiMusic(int sampleRate, bool withSoundfont);
  ~MidiMusic() override;
  MidiMusic(const MidiMusic&) = delete;
  MidiMusic& operator=(const MidiMusic&) = delete;

  // `piece` is a checked Standard MIDI File and `facts` what the check found in it. Its
  // instruments come from the instruments file in `folder` (where the piece lies) when that
  // plays all its notes, else from the General MIDI soundfont. A name opened again takes the new piece.
  bool Open(const std::string& alias, const std::vector<std::uint8_t>& piece, const MidiFacts& facts,
            const std::string& folder) override;
  bool Play(const std::string& alias) override;
  // Reads the soundfonts a piece needs, as Open does (see there); reading them again does nothing.
  void LoadInstruments(const MidiFacts& facts, const std::string& folder) override;
  // Where the piece named is, in ticks; nullopt for a name that is not open.
  std::optional<long> Tick(const std::string& alias) const override;
  // True once the piece named has played to its end.
  bool Done(const std::string& alias) const override;
  void CloseAll() override;

  // Writes `frames` interleaved stereo frames (replacing what is in `out`).
  void Render(float* out, int frames) override;

 private:
  struct Player {
    fluid_player_t* player = nullptr;
    std::uint16_t noteChannels = 0;
  };
  void Close(fluid_player_t* player) const;
  void ResetChannels(std::uint16_t noteChannels);
  bool HasInstruments(const MidiFacts& facts) const;
  bool Load(const std::string& soundfont);

  bool withSoundfont_;
  const FluidSynthCalls* fs_;  // nullptr: no synthesiser, the pieces run their course silently
  std::set<std::string> loaded_;  // soundfonts read (or tried)
  std::vector<MidiNote> ourNotes_;  // what the instruments file read plays, if one was
  bool wholeLoaded_ = false;       // the General MIDI soundfont is read
  bool toldNoSoundfont_ = false;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  std::map<std::string, Player> players_;
};

}  // namespace pv
