// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a WAV file plays, read from its header, so that the program knows when a sound
// it did not wait for has ended.

#include <string>

#include "platform/files.h"

namespace pv {

// Seconds of sound in the file's data chunk; 0 for a file that is not a WAV file we can read.
double WavSeconds(Files& files, const std::string& path);
// The same for a WAV file's bytes.
double WavBytesSeconds(const std::string& bytes);

}  // namespace pv
