// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Music as the program plays it, and levelling the pieces to one loudness.
#pragma once

#include <filesystem>

#include "wav_file.h"

namespace pv::media {

// Every piece of background music, played by the program, has this loudness (see Measure):
// well under the speech and effects, and the same from one activity to the next.
inline constexpr double kMusicLoudnessDb = -40.0;

// The two channels of a piece as the program sends them to the speakers.
struct PlayedMusic {
  Sound left, right;
};

// The piece rendered by the program's own MIDI player (soundfont, gain and rate as the
// program plays it), from its start to its end.
// Throws std::runtime_error when the player cannot play the file.
PlayedMusic RenderAsPlayed(const std::filesystem::path& midi);

// The loudness heard from the two speakers: the power of each channel's loudness (see
// Measure), averaged. The channels are not mixed first: the synthesiser's chorus sounds
// nearly opposite in the two, and a mix would cancel what both ears hear.
double HeardLoudnessDb(const PlayedMusic& played);

// Writes the piece with every note's velocity scaled by one factor, found by rendering and
// measuring, so that it plays at kMusicLoudnessDb (to a quarter of a decibel, as near as the
// velocities allow). Returns the loudness reached.
double LevelMusic(const std::filesystem::path& in, const std::filesystem::path& out);

}  // namespace pv::media
