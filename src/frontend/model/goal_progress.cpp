// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/goal_progress.h"

#include <cmath>

#include "base/translation.h"
#include "frontend/model/progress_report.h"

namespace pv {

namespace {

// Shares and rates come out of divisions; a goal of exactly 80 % is met by 4 of 5.
constexpr double kSlack = 1e-9;

std::string Number(double value) {
  const long long tenths = std::llround(value * 10);
  if (tenths % 10 == 0) return std::to_string(tenths / 10);
  return Fill(Translate("ProgressReport", "%1.%2"), {std::to_string(tenths / 10), std::to_string(tenths % 10)});
}

std::string Sessions(int n) {
  return Fill(n == 1 ? Translate("ProgressReport", "%1 session") : Translate("ProgressReport", "%1 sessions"),
              {std::to_string(n)});
}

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
  return kind.lesson > 0 ? Fill(Translate("ProgressReport", "%1 (%2)"), {kind.name, LessonName(kind.lesson)}) : goal.activity;
}

std::string GoalDescription(const Goal& goal) {
  std::vector<std::string> parts;
  const auto part = [&parts](const char* text, const std::string& value) {
    parts.push_back(Fill(Translate("ProgressReport", text), {value}));
  };
  if (goal.appropriatePerMinute) {
    part(PV_TEXT("ProgressReport", "at least %1 appropriate presses a minute"), Number(*goal.appropriatePerMinute));
  }
  if (goal.inappropriatePercent) {
    part(PV_TEXT("ProgressReport", "at most %1 % inappropriate"), std::to_string(*goal.inappropriatePercent));
  }
  if (goal.unpromptedPercent) part(PV_TEXT("ProgressReport", "at least %1 % without a prompt"), std::to_string(*goal.unpromptedPercent));
  if (goal.medianLatencySeconds) {
    part(PV_TEXT("ProgressReport", "a median time to press of at most %1 s"), Number(*goal.medianLatencySeconds));
  }
  if (parts.empty()) parts.push_back(Translate("ProgressReport", "nothing to reach yet"));
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : ", ") + parts[i];
  return Fill(Translate("ProgressReport", "%1, on %2 running"), {text, Sessions(goal.sessionsRunning)});
}

std::string GoalOutcomeText(const Goal& goal, const GoalResult& result, const std::vector<SessionMeasures>& oldestFirst) {
  if (result.metAt) {
    return Fill(Translate("ProgressReport", "goal met on %1 (%2 running)"),
                {ShortDate(oldestFirst[*result.metAt].date), Sessions(goal.sessionsRunning)});
  }
  return Fill(Translate("ProgressReport", "goal not met yet (%1 of %2 running)"),
              {std::to_string(result.running), Sessions(goal.sessionsRunning)});
}

}  // namespace pv
