// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Audio output: one WAV voice and one MIDI player opened under a name.

#include <optional>
#include <string>
#include <vector>

namespace pv {

class Audio {
 public:
  virtual ~Audio() = default;

  // Plays a WAV file. A new WAV replaces the one playing. Synchronous play returns when
  // the sound has finished; asynchronous play returns at once. A looping WAV repeats
  // until another WAV replaces it. A file that cannot be played is silent.
  virtual void PlayWav(const std::string& path, bool loop, bool synchronous) = 0;
  // The same for a WAV file's bytes, which `name` names in messages. False when they are no
  // sound this player can play: nothing is played, and the caller plays another sound.
  virtual bool PlayWavBytes(const std::string& /*bytes*/, const std::string& /*name*/, bool /*loop*/,
                            bool /*synchronous*/) {
    return false;
  }

  // MIDI music under an alias. Each returns false on failure.
  virtual bool OpenMidi(const std::string& path, const std::string& alias) = 0;
  virtual bool PlayMidi(const std::string& alias) = 0;
  // Length and position in one unit, so that position == length at the end of the piece.
  virtual std::optional<long> MidiLength(const std::string& alias) = 0;
  virtual std::optional<long> MidiPosition(const std::string& alias) = 0;
  // Closes every MIDI player opened so far.
  virtual void CloseAll() = 0;
  // Music is coming soon: a player that starts slowly may start now, in the background.
  virtual void PrepareMidi() {}
  // Nothing more is coming for a while (a run of activities has ended): what the music's
  // player and the last sound hold may be let go of; the next sound or piece starts again
  // what it needs. A sound still playing plays on.
  virtual void Release() {}
  // Loudness, 0 to 1 of the level the files were made at (1 = as they are): of the WAVs
  // played from now on, and of the music, at once. The player scales what it mixes; the
  // files are never changed.
  virtual void SetWavVolume(double /*gain*/) {}
  virtual void SetMusicVolume(double /*gain*/) {}

  // A piece whose music the computer held up (it was too busy, or the piece hung the
  // player): the activity went on without music. `givenUp` when it was the piece's second
  // time: the piece is silent from then on.
  struct MusicHoldUp {
    std::string piece;  // its file name
    bool givenUp = false;
    friend bool operator==(const MusicHoldUp&, const MusicHoldUp&) = default;
  };
  // The hold-ups since the last call.
  virtual std::vector<MusicHoldUp> TakeMusicHoldUps() { return {}; }
};

}  // namespace pv
