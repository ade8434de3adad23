// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh stage for the next repetition of an activity that rebuilds its whole scene.

#include "state/context.h"

namespace pv {

// PrepareActivityScreen (black stage, free sprite pool, empty slot layout), keeping the
// repetition count: the stage preparation starts it at 1 for a new activity, and the
// activity that runs on must still end after its repetitions.
void PrepareRepetitionStage(Context& cx);

}  // namespace pv
