// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of the options window's "Goals" page: the student's goals in a list, each for a
// lesson or an activity, with the measures it sets; a goal added, changed or removed there
// is stored with the other options.

#include <string>
#include <vector>

#include "students/goals_file.h"

namespace pv {

// An entry of the page's "For" list.
struct GoalSubjectChoice {
  std::string text;  // "Lesson 3", "Lesson 3: Soccer"
  int lesson = 0;
  std::string activity;
};

// The seven lessons, then every activity that keeps records, in the program's order.
std::vector<GoalSubjectChoice> GoalSubjectChoices();

// The choice that names what the goal is for; -1 for an activity the program does not have.
int GoalSubjectIndex(const Goal& goal, const std::vector<GoalSubjectChoice>& choices);
void SetGoalSubject(Goal& goal, const GoalSubjectChoice& choice);

// The goal a new entry starts as: Lesson 1, at least 80 % without a prompt, on 3 sessions
// running.
Goal NewGoal();

// The entry of the page's list: "Lesson 3: at least 8 appropriate presses a minute, …".
std::string GoalListEntry(const Goal& goal);

}  // namespace pv
