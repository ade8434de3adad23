// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A soundfont that plays only some notes of another, exactly as it does: the presets they
// sound, of those only the zones the notes fall in, with their instruments and samples, so that
// a synthesiser reading it keeps a small fraction of the original.
#pragma once

#include <filesystem>
#include <vector>

#include "formats/midi_check.h"

namespace pv::media {

struct PresetNumber {
  int bank = 0;  // 128 for drum kits
  int program = 0;
  friend bool operator==(const PresetNumber&, const PresetNumber&) = default;
};

// Writes to `out` the SoundFont 2 file `source` cut down to what the notes sound: the presets
// they name (those it holds) with the zones whose key and velocity ranges hold one of them,
// through the preset's zone and the instrument's, and the global zones; zones, modulators and
// generators as they are. Returns the presets it did not hold. Throws std::runtime_error for
// a source that is not a well-formed SoundFont 2.
std::vector<PresetNumber> WriteSoundfontSubset(const std::filesystem::path& source, const std::filesystem::path& out,
                                               const std::vector<MidiNote>& notes);

// The notes the pieces play, as the program's MIDI check finds them. Throws std::runtime_error
// for a piece the check refuses or whose notes' instruments it cannot tell for sure.
std::vector<MidiNote> NotesOfPieces(const std::vector<std::filesystem::path>& pieces);

}  // namespace pv::media
