// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Making a spoken sentence easy to follow in a noisy classroom.
#pragma once

#include "wav_file.h"

namespace pv::media {

// A sentence as the program speaks it: the rumble under the voice cut (below 150 Hz), the
// consonants lifted (12 dB more above 1.5 kHz, where a room's hum and chatter are weakest),
// and its loud syllables brought closer to its soft ones (3:1 above 20 dB under its
// loudest), so that no word is lost under the noise of the room. Not levelled.
Sound ClarifySpeech(const Sound& sound);

}  // namespace pv::media
