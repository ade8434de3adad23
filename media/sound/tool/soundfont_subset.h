// A soundfont that holds only some presets of another: their instruments, their samples and
// nothing else, so that a synthesiser reading it keeps a small fraction of the original.
#pragma once

#include <filesystem>
#include <vector>

namespace pv::media {

struct PresetNumber {
  int bank = 0;  // 128 for drum kits
  int program = 0;
  friend bool operator==(const PresetNumber&, const PresetNumber&) = default;
};

// Writes to `out` the SoundFont 2 file `source` cut down to the presets named (those it
// holds), with their zones, modulators and generators as they are. Returns the presets it
// did not hold. Throws std::runtime_error for a source that is not a well-formed SoundFont 2.
std::vector<PresetNumber> WriteSoundfontSubset(const std::filesystem::path& source, const std::filesystem::path& out,
                                               const std::vector<PresetNumber>& keep);

// The presets the pieces can sound, as the program's MIDI check finds them.
// Throws std::runtime_error for a piece the check refuses.
std::vector<PresetNumber> PresetsOfPieces(const std::vector<std::filesystem::path>& pieces);

}  // namespace pv::media
