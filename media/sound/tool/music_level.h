// Music as the program plays it, and levelling the pieces to one loudness.
#pragma once

#include <filesystem>

#include "wav_file.h"

namespace pv::media {

// Every piece of background music, played by the program, has this loudness (see Measure):
// well under the speech and effects, and the same from one activity to the next.
inline constexpr double kMusicLoudnessDb = -40.0;

// The piece rendered by the program's own MIDI player (soundfont, gain and rate as the
// program plays it), from its start to its end, the two channels mixed to one.
// Throws std::runtime_error when the player cannot play the file.
Sound RenderAsPlayed(const std::filesystem::path& midi);

// Writes the piece with every note's velocity scaled by one factor, found by rendering and
// measuring, so that it plays at kMusicLoudnessDb (to a quarter of a decibel, as near as the
// velocities allow). Returns the loudness reached.
double LevelMusic(const std::filesystem::path& in, const std::filesystem::path& out);

}  // namespace pv::media
