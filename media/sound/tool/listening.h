// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Spoken sounds prepared for a speech recogniser, in quiet or in noise.
#pragma once

#include <optional>

#include "wav_file.h"

namespace pv::media {

// The rate speech recognisers are trained at.
inline constexpr int kRecogniserRate = 16000;

// RMS of the sounding part of a sound: the 20 ms blocks within 30 dB of the loudest one.
double SpeechRms(const Sound& sound);

// Quiet heard before and after a sound, as in a room where nothing else is said.
inline constexpr double kRoomQuietSeconds = 0.5;

// The sound at the recogniser's rate with the room's quiet before and after it; with a
// signal-to-noise ratio, pink noise (equal power per octave, as a classroom's hum and
// chatter) is added over the whole, that much under the speech's active level (SpeechRms).
// The noise is the same every time, so a measurement can be repeated.
Sound ForRecogniser(const Sound& speech, std::optional<double> snrDb);

}  // namespace pv::media
