// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/goals_page_model.h"

#include "frontend/model/activity_lessons.h"
#include "frontend/model/goal_progress.h"
#include "frontend/model/progress_report.h"

namespace pv {

std::vector<GoalSubjectChoice> GoalSubjectChoices() {
  std::vector<GoalSubjectChoice> choices;
  for (int lesson = 1; lesson <= 7; ++lesson) choices.push_back({LessonName(lesson), lesson, {}});
  for (const std::string& title : RecordedActivityTitles()) choices.push_back({ShownActivityTitle(title), 0, title});
  return choices;
}

int GoalSubjectIndex(const Goal& goal, const std::vector<GoalSubjectChoice>& choices) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].lesson == goal.lesson && choices[i].activity == goal.activity) return static_cast<int>(i);
  }
  return -1;
}

void SetGoalSubject(Goal& goal, const GoalSubjectChoice& choice) {
  goal.lesson = choice.lesson;
  goal.activity = choice.activity;
}

Goal NewGoal() {
  Goal g;
  g.lesson = 1;
  g.unpromptedPercent = 80;
  return g;
}

std::string GoalListEntry(const Goal& goal) {
  const std::string description = GoalDescription(goal);
  return GoalSubject(goal) + ": " + description;
}

}  // namespace pv
