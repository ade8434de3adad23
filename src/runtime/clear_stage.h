// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clearing the stage, as activities do before and after they run.

#include "sprites/stage.h"
#include "state/context.h"

namespace pv {

// Fills the whole stage black and shows it.
inline void ClearStage(Context& cx) {
  const ScreenGrid& g = cx.sprites.Grid;
  ShowChange(cx, cx.win.PBACK.FillRect(0, 0, g.ScreenWidthPx, g.ScreenHeightPx, 0));
}

}  // namespace pv
