// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music's own thread. It starts the synthesiser (and reads the soundfont) the first time
// music is wanted, and renders the open pieces a little ahead of the audio device into a short
// queue that the device's callback mixes in. The window's thread never waits on a render:
// its calls leave a request and read the position the music thread last published.
//
// A synthesiser call that takes kStallSeconds or more (a computer so busy that the thread
// gets no time, or a piece that hangs the synthesiser) holds the music up: the activity goes
// on in silence, its piece reads as still playing, and the next piece is played by a new
// thread with a synthesiser of its own while the held one is left to finish by itself. A
// piece that holds the music up a second time is given up: it is silent from then on, and
// the other pieces still play. Each hold-up is logged and kept for the
// teacher (TakeHoldUps).

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "formats/midi_check.h"
#include "platform/audio.h"
#include "platform/desktop/audio_synthesiser.h"

namespace pv {

class MusicThread {
 public:
  static constexpr double kStallSeconds = 5.0;  // reading an instrument's samples takes far less

  // Without a soundfont the pieces run their course in silence (for a computer without
  // sound). Without a factory the synthesiser is FluidSynth's.
  MusicThread(int sampleRate, bool withSoundfont, SynthesiserFactory factory = {});
  ~MusicThread();
  MusicThread(const MusicThread&) = delete;
  MusicThread& operator=(const MusicThread&) = delete;

  // Starts the thread, which starts the synthesiser; the first Open does it too.
  void Prepare();
  // `piece` is a checked Standard MIDI File read from `path`, `facts` what the check found
  // (see MidiMusic::Open). A piece given up is opened silent.
  void Open(const std::string& alias, std::vector<std::uint8_t> piece, const MidiFacts& facts,
            const std::string& path);
  // False for a name that is not open.
  bool Play(const std::string& alias);
  // In ticks of the piece; nullopt for a name that is not open. A piece that has played to
  // its end is at its length; one held up or given up is not at its end.
  std::optional<long> Length(const std::string& alias) const;
  std::optional<long> Position(const std::string& alias);
  void CloseAll();
  // True while a piece is open (whether or not it has played to its end).
  bool AnyOpen() const { return !pieces_.empty(); }
  // With no piece open, ends the thread and its synthesiser, and what they read with them;
  // the next piece starts them again.
  void Release();
  // The hold-ups seen since the last call, the piece named by its file name.
  std::vector<Audio::MusicHoldUp> TakeHoldUps();

  // On the audio thread: adds the rendered music to `frames` interleaved stereo frames.
  void MixInto(float* out, int frames);

 private:
  struct Worker;
  struct Piece {
    std::uint64_t id = 0;
    long length = 0;
    std::string path;
    bool silent = false;  // given up
  };

  static void Run(const std::shared_ptr<Worker>& worker, const SynthesiserFactory& factory);
  // True while the synthesiser's call under way has taken too long; blames the open pieces
  // (once for each hold-up) for a call too long whether it is under way or has returned.
  bool HeldUp();
  void Blame(const std::string& path);
  // Leaves a held-up thread to finish by itself; the next request starts a new one.
  void LetGoOfWorker();
  // Ends the thread, or leaves it to itself when it is caught in the synthesiser.
  void StopWorker();

  const int sampleRate_;
  const bool withSoundfont_;
  const SynthesiserFactory factory_;
  std::shared_ptr<Worker> worker_;  // also held by its thread, which may outlive us if it hangs
  std::thread thread_;
  std::mutex workerSwap_;  // taken by the callback (without waiting) and while worker_ changes
  std::map<std::string, Piece> pieces_;
  std::uint64_t lastId_ = 0;
  std::string lastOpened_;             // the path of the piece opened last
  std::map<std::string, int> holdUps_;  // by path: how often each piece held the music up
  std::vector<Audio::MusicHoldUp> untold_;
};

}  // namespace pv
