// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the music thread asks of a synthesiser: checked pieces opened under names, played and
// rendered together. Not locked: only the thread that made it calls it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/midi_check.h"

namespace pv {

class MusicSynthesiser {
 public:
  virtual ~MusicSynthesiser() = default;
  // Reads what the piece's instruments need from `folder` (may be slow on a slow disk).
  virtual void LoadInstruments(const MidiFacts& facts, const std::string& folder) = 0;
  virtual bool Open(const std::string& alias, const std::vector<std::uint8_t>& piece, const MidiFacts& facts,
                    const std::string& folder) = 0;
  virtual bool Play(const std::string& alias) = 0;
  // Where the piece named is, in ticks; nullopt for a name that is not open.
  virtual std::optional<long> Tick(const std::string& alias) const = 0;
  // True once the piece named has played to its end.
  virtual bool Done(const std::string& alias) const = 0;
  virtual void CloseAll() = 0;
  // Writes `frames` interleaved stereo frames (replacing what is in `out`).
  virtual void Render(float* out, int frames) = 0;
};

// Makes a synthesiser for the music thread, on that thread. Without a soundfont the pieces
// run their course in silence.
using SynthesiserFactory = std::function<std::unique_ptr<MusicSynthesiser>(int sampleRate, bool withSoundfont)>;

}  // namespace pv
