// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/lesson4_turns.h"

#include "runtime/shared_routines.h"
#include "timing_sound/sound.h"

namespace pv {

std::string StageTitle(const Context& cx, const std::string& title) {
  return title + std::to_string(cx.selection.Lesson4Stage);
}

void RunStepThenActTurns(ActivityFrame& f, const StepThenActGame& game) {
  Context& cx = f.cx;
  bool leftEnabled = true;
  bool rightEnabled = true;
  while (TurnLoopGoesOn(f)) {
    const bool atTarget = game.toolAtTarget();
    if (cx.selection.Lesson4Stage == 1) {
      leftEnabled = !atTarget;
      rightEnabled = atTarget;
    }
    if (!AwaitPress(f, {!atTarget, atTarget})) break;
    if (StepPressed(f)) {
      if (leftEnabled) {
        CountLeftPress(cx);
        KeepMusicPlaying(cx);
        game.stepAction();
        if (atTarget) CountInappropriateLeftPress(cx);
      } else {
        CountInappropriateLeftPress(cx);
      }
      EndPress(f);
      if (leftEnabled && game.afterStep) game.afterStep();
    }
    if (!f.Finished && SelectPressed(f)) {
      if (rightEnabled) {
        CountRightPress(cx);
        KeepMusicPlaying(cx);
        game.selectAction(atTarget);
        if (!atTarget) CountInappropriateRightPress(cx);
      } else {
        CountInappropriateRightPress(cx);
      }
      EndPress(f);
      if (rightEnabled && game.afterSelect) game.afterSelect();
    }
  }
}

}  // namespace pv
