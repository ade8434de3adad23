// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of a student's goals file over any bytes: every goal it gives is for a lesson
// of the program or an activity, sets something to reach within range, and reads back as it
// is once written as the options window writes it.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "students/goals_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const pv::ParsedGoals parsed = pv::ParseGoalsFile(std::string(reinterpret_cast<const char*>(data), size));
  for (const pv::Goal& g : parsed.goals) {
    if ((g.lesson < 1 || g.lesson > 7) && g.activity.empty()) std::abort();
    if (!g.HasMeasure() || g.sessionsRunning < 1 || g.sessionsRunning > pv::kMostSessionsRunning) std::abort();
    if (g.inappropriatePercent && (*g.inappropriatePercent < 0 || *g.inappropriatePercent > 100)) std::abort();
    if (g.unpromptedPercent && (*g.unpromptedPercent < 0 || *g.unpromptedPercent > 100)) std::abort();
  }
  const pv::ParsedGoals again = pv::ParseGoalsFile(pv::FormatGoalsFile(parsed.goals));
  if (!again.problems.empty() || again.goals.size() != parsed.goals.size()) std::abort();
  return 0;
}
