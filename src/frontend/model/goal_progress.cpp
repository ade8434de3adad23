// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/goal_progress.h"

#include <cmath>

#include "frontend/model/progress_report.h"

namespace pv {

namespace {

// Shares and rates come out of divisions; a goal of exactly 80 % is met by 4 of 5.
constexpr double kSlack = 1e-9;

std::string Number(double value) {
  const long long tenths = std::llround(value * 10);
  return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "");
}

std::string Sessions(int n) { return std::to_string(n) + (n == 1 ? " session" : " sessions"); }

}  // namespace

GoalCheck CheckSession(const Goal& goal, const SessionMeasures& s) {
  bool met = true;
  bool known = true;
  auto atLeast = [&](const std::optional<double>& value, std::optional<double> wanted) {
    if (!wanted) return;
    if (!value) {
      known = false;
    } else if (*value + kSlack < *wanted) {
      met = false;
    }
  };
  auto atMost = [&](const std::optional<double>& value, std::optional<double> wanted) {
    if (!wanted) return;
    if (!value) {
      known = false;
    } else if (*value - kSlack > *wanted) {
      met = false;
    }
  };
  auto share = [](const std::optional<int>& percent) {
    return percent ? std::optional<double>(*percent / 100.0) : std::nullopt;
  };
  atLeast(s.appropriatePerMinute, goal.appropriatePerMinute);
  atMost(s.inappropriateShare, share(goal.inappropriatePercent));
  atLeast(s.unpromptedShare, share(goal.unpromptedPercent));
  atMost(s.medianLatencySeconds, goal.medianLatencySeconds);
  // A measure missed is a session not met, whatever the session cannot show besides.
  if (!met) return GoalCheck::NotMet;
  return known ? GoalCheck::Met : GoalCheck::CannotTell;
}

GoalResult EvaluateGoal(const Goal& goal, const std::vector<SessionMeasures>& oldestFirst) {
  GoalResult result;
  for (std::size_t i = 0; i < oldestFirst.size(); ++i) {
    const GoalCheck check = CheckSession(goal, oldestFirst[i]);
    result.checks.push_back(check);
    result.running = check == GoalCheck::Met ? result.running + 1 : 0;
    if (!result.metAt && result.running >= goal.sessionsRunning) result.metAt = i;
  }
  return result;
}

bool GoalApplies(const Goal& goal, const std::string& title, const ActivityKind& kind) {
  if (goal.lesson > 0) return kind.lesson == goal.lesson;
  return goal.activity == title;
}

std::string GoalSubject(const Goal& goal) {
  if (goal.lesson > 0) return LessonName(goal.lesson);
  const ActivityKind kind = KindOfActivity(goal.activity);
  return kind.lesson > 0 ? kind.name + " (" + LessonName(kind.lesson) + ")" : goal.activity;
}

std::string GoalDescription(const Goal& goal) {
  std::vector<std::string> parts;
  if (goal.appropriatePerMinute) parts.push_back("at least " + Number(*goal.appropriatePerMinute) + " appropriate presses a minute");
  if (goal.inappropriatePercent) parts.push_back("at most " + std::to_string(*goal.inappropriatePercent) + " % inappropriate");
  if (goal.unpromptedPercent) parts.push_back("at least " + std::to_string(*goal.unpromptedPercent) + " % without a prompt");
  if (goal.medianLatencySeconds) parts.push_back("a median time to press of at most " + Number(*goal.medianLatencySeconds) + " s");
  if (parts.empty()) parts.push_back("nothing to reach yet");
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : ", ") + parts[i];
  return text + ", on " + Sessions(goal.sessionsRunning) + " running";
}

std::string GoalOutcomeText(const Goal& goal, const GoalResult& result, const std::vector<SessionMeasures>& oldestFirst) {
  if (result.metAt) {
    return "goal met on " + ShortDate(oldestFirst[*result.metAt].date) + " (" + Sessions(goal.sessionsRunning) + " running)";
  }
  return "goal not met yet (" + std::to_string(result.running) + " of " + Sessions(goal.sessionsRunning) + " running)";
}

}  // namespace pv
