// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher is told at the end of a run about the music that could not be played.

#include <string>

#include "state/run_state.h"

namespace pv {

// Empty when the music played as it should.
std::string MusicProblemsMessage(const MusicProblems& problems);

}  // namespace pv
