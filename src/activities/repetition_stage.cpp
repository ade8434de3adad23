// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/repetition_stage.h"

#include "runtime/driver.h"

namespace pv {

void PrepareRepetitionStage(Context& cx) {
  const std::int16_t repetition = cx.run.IterationNumber;
  PrepareActivityScreen(cx);
  cx.run.IterationNumber = repetition;
}

}  // namespace pv
