// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music's own thread. It starts the synthesiser (and reads the soundfont) the first time
// music is wanted, and renders the open pieces a little ahead of the audio device into a short
// queue that the device's callback mixes in. The window's thread never waits on a render:
// its calls leave a request and read the position the music thread last published.
//
// A synthesiser that stays inside one call for kStallSeconds has hung on its piece and is
// given up for good: the callback takes no more music from it, the open pieces read as ended
// and no piece opens again, so the caller says once that the music cannot be played.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/midi_check.h"

namespace pv {

class MusicThread {
 public:
  static constexpr double kStallSeconds = 5.0;  // reading an instrument's samples takes far less

  // Without a soundfont the pieces run their course in silence (for a computer without sound).
  MusicThread(int sampleRate, bool withSoundfont);
  ~MusicThread();
  MusicThread(const MusicThread&) = delete;
  MusicThread& operator=(const MusicThread&) = delete;

  // Starts the thread, which starts the synthesiser; the first Open does it too.
  void Prepare();
  // `piece` is a checked Standard MIDI File, `facts` what the check found, `folder` where it
  // lies (see MidiMusic::Open). False once given up.
  bool Open(const std::string& alias, std::vector<std::uint8_t> piece, const MidiFacts& facts,
            const std::string& folder);
  bool Play(const std::string& alias);
  // In ticks of the piece; nullopt for a name that is not open. A piece that has played to
  // its end, or whose synthesiser was given up, is at its length.
  std::optional<long> Length(const std::string& alias) const;
  std::optional<long> Position(const std::string& alias);
  void CloseAll();
  bool GaveUp();

  // On the audio thread: adds the rendered music to `frames` interleaved stereo frames.
  void MixInto(float* out, int frames);

 private:
  struct Shared;
  struct Piece {
    std::uint64_t id = 0;
    long length = 0;
  };

  static void Run(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;  // also held by the thread, which may outlive us if it hangs
  std::thread thread_;
  std::map<std::string, Piece> pieces_;
  std::uint64_t lastId_ = 0;
};

}  // namespace pv
