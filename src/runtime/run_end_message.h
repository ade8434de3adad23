// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher is told when a run of activities has ended: the records that were not
// saved as they should be, what happened to the music and the recordings that could not be
// played.

#include <string>

#include "state/run_state.h"

namespace pv {

// The message, or empty when all went well; what it tells is taken out of the run state,
// so that it is told once. Each part is logged when it happens.
std::string TakeRunEndMessage(RunState& run);

}  // namespace pv
