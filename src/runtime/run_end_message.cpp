// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/run_end_message.h"

#include <utility>

#include "runtime/statistics.h"
#include "timing_sound/music_problems.h"
#include "timing_sound/voice_problems.h"

namespace pv {

std::string TakeRunEndMessage(RunState& run) {
  std::string text = UnsavedRecordsMessage(std::exchange(run.StatisticsFailure, {}));
  const std::string music = MusicProblemsMessage(std::exchange(run.MusicTrouble, {}));
  if (!music.empty()) text += (text.empty() ? "" : "\n\n") + music;
  const std::string voice = VoiceProblemsMessage(std::exchange(run.VoiceTrouble, {}));
  if (!voice.empty()) text += (text.empty() ? "" : "\n\n") + voice;
  return text;
}

}  // namespace pv
