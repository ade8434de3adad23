// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a student's sessions meet a goal, session by session, and since when the goal is
// met: on the first session that completes the number of sessions running the goal asks.

#include <optional>
#include <string>
#include <vector>

#include "frontend/model/activity_lessons.h"
#include "platform/local_time.h"
#include "students/goals_file.h"

namespace pv {

// The measures of one session that a goal is checked against; none where the session cannot
// show one (no presses; no lines in the press log for the two that come from it).
struct SessionMeasures {
  LocalDateTime date;
  std::optional<double> appropriatePerMinute;
  std::optional<double> inappropriateShare;  // 0..1
  std::optional<double> unpromptedShare;     // 0..1
  std::optional<double> medianLatencySeconds;
};

enum class GoalCheck { Met, NotMet, CannotTell };

// Met when every measure the goal sets is reached; CannotTell when one of them cannot be
// shown by the session, which then does not count towards the sessions running.
GoalCheck CheckSession(const Goal& goal, const SessionMeasures& session);

struct GoalResult {
  std::vector<GoalCheck> checks;       // one a session, oldest first
  std::optional<std::size_t> metAt;    // the session that first completed the run
  int running = 0;                     // sessions running that meet it, up to the last
};

GoalResult EvaluateGoal(const Goal& goal, const std::vector<SessionMeasures>& oldestFirst);

// Whether the goal is one of this activity's: its own, or its lesson's.
bool GoalApplies(const Goal& goal, const std::string& title, const ActivityKind& kind);

// "Lesson 3" or "Soccer (Lesson 3)": what the goal is for.
std::string GoalSubject(const Goal& goal);
// "at least 8 appropriate presses a minute, at most 10 % inappropriate, at least 80 % without
// a prompt, a median time to press of at most 4.5 s, on 3 sessions running".
std::string GoalDescription(const Goal& goal);
// "goal met on 3/7/07 (3 sessions running)", or "goal not met yet (1 of 3 sessions running)".
std::string GoalOutcomeText(const Goal& goal, const GoalResult& result, const std::vector<SessionMeasures>& oldestFirst);

}  // namespace pv
