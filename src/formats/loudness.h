// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring and levelling the loudness of a sound, for the media tools that make the delivered
// sounds and for the program, which levels a teacher's recordings as the delivered voice is.
#pragma once

#include <cstddef>
#include <optional>

#include "formats/mono_sound.h"

namespace pv {

// Every WAV the program plays has this rate.
inline constexpr int kProgramSampleRate = 44100;

// Speech is levelled to this loudness, and no sample goes above the ceiling.
inline constexpr double kTargetLoudnessDb = -20.0;
inline constexpr double kPeakCeilingDb = -1.0;

// Effects are levelled by their loudness as heard (HeardLoudness, LUFS) to this: all in one
// narrow band, well under the voice, so that a sound never drowns a spoken word.
inline constexpr double kEffectHeardLoudness = -27.0;

struct Levels {
  double peakDb = -200;      // largest sample, dB of full scale
  double rmsDb = -200;       // plain RMS over the whole sound
  double loudnessDb = -200;  // weighted RMS over the sounding parts only (see Measure)
  double heard = -200;       // loudness as heard over the whole sound, LUFS (HeardLoudness)
};

double ToDb(double amplitude);
double FromDb(double db);

// Peak, RMS and loudness. Loudness weights the sound as the ear does (less of the deep bass,
// a little more of the presence range), then averages the power of the 20 ms blocks that are
// sounding: above -60 dB and no more than 15 dB below the average of those. So a click
// train with gaps is judged by its clicks, and a word by its syllables, not its pauses.
Levels Measure(const Sound& sound);

// Loudness as a listener hears a sound over its length: the integrated loudness of ITU-R
// BS.1770, in LUFS. The sound is K-weighted (a shelf lifting the presence range, the deep bass
// cut), its power taken over 400 ms blocks overlapping by three quarters, and averaged over
// the blocks above -70 LUFS and no more than 10 LU under the average of those. A sound
// shorter than a block is one block. A looping sound is heard as it plays: its cycle over and
// over, for at least three seconds.
double HeardLoudness(const Sound& sound, bool looping);

// Converts to another rate with a windowed-sinc interpolator.
Sound Resample(const Sound& sound, int rate);

// How much quiet a trimmed sound keeps before its first and after its last sounding sample.
struct QuietMargins {
  double before = 0;  // seconds
  double after = 0;
};
// An effect or an instrument's phrase starts at once.
inline constexpr QuietMargins kEffectMargins{0.010, 0.060};
// A sentence keeps a breath of quiet round it: a listener (and a recogniser) hears its first
// word whole, and the next sound does not crowd its last.
inline constexpr QuietMargins kSpeechMargins{0.300, 0.200};

// Cuts the silence (below -50 dB, or 45 dB under the peak) before the first and after the
// last sounding sample down to the margins, padding with silence where the sound has less;
// the last 10 ms are faded out.
Sound TrimSilence(const Sound& sound, QuietMargins keep);

// Where the voice of a recording made in a room is: from the first to the last 20 ms block that
// stands out of the room's own sound (12 dB over the quietest tenth of the blocks, no more
// than 40 dB under the loudest block, above -60 dB). None when no block does: nothing was said.
struct VoiceSpan {
  std::size_t first = 0;  // sample index of the first block that sounds
  std::size_t end = 0;    // one past the last sample of the last block that sounds
};
std::optional<VoiceSpan> FindVoice(const Sound& recorded);

// A recording made in a room cut to its voice and the margins around it (the room's sound
// stays in them, as a listener expects; padded with silence where the recording has less),
// the last 10 ms faded out. Unchanged when no voice is found.
Sound TrimToVoice(const Sound& recorded, QuietMargins keep);

// Scales an effect to kEffectHeardLoudness of heard loudness, limited as Level limits.
Sound LevelEffect(const Sound& sound, bool looping);

// Scales the sound to the target loudness; peaks that would go over the ceiling are brought
// down by a look-ahead limiter, so loud transients do not force the whole sound quieter.
// A looping sound is limited as the endless cycle it is played as, so its join stays smooth.
// A silent sound is returned unchanged.
Sound Level(const Sound& sound, bool looping);

// A spoken sentence as the program plays it: at the program's rate, trimmed to the speech
// margins and levelled to the speech's loudness. A synthesised sentence is trimmed at its
// silence (TrimSilence), a recorded one at its voice (TrimToVoice).
enum class SentenceSource { Synthesised, Recorded };
Sound LevelSpokenSentence(const Sound& spoken, SentenceSource source = SentenceSource::Synthesised);

}  // namespace pv
