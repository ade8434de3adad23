// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The WAV file of a mono sound, as every sound the program delivers is stored.

#include <string>

#include "formats/mono_sound.h"

namespace pv {

// The bytes of a 16-bit mono PCM WAV file at the sound's rate; samples are clipped to [-1, 1]
// and rounded.
std::string MonoWav16(const Sound& sound);

}  // namespace pv
