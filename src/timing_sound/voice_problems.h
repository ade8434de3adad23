// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher is told at the end of a run about the recordings that could not be played.

#include <string>
#include <vector>

#include "state/run_state.h"

namespace pv {

// Empty when every recording played.
std::string VoiceProblemsMessage(const std::vector<UnreadableRecording>& problems);

}  // namespace pv
