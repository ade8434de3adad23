// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the program's activities a title in a student's records names, and its lesson.

#include <string>
#include <vector>

namespace pv {

struct ActivityKind {
  int segment = 0;   // 2..21; 0 for a title that is none of the program's activities
  int lesson = 0;    // 2..7; 0 as for the segment
  int stage = 0;     // the stage a Lesson 4 activity ran in; 0 for the other lessons
  std::string name;  // the title without its lesson: "Soccer", "Alligator Game - Stage 1",
                     // in the teacher's language
};

// Titles are those the activities give their records; any other text is kept as its own
// activity of no lesson, named by itself.
ActivityKind KindOfActivity(const std::string& title);

// Every title the activities give their records, in the order of the segments (a Lesson 4
// activity once for each stage).
std::vector<std::string> RecordedActivityTitles();

// A recorded title as the windows show it: in the teacher's language when it is one of the
// program's ("Lesson 3: Soccer"), else as it stands.
std::string ShownActivityTitle(const std::string& title);

// In stage 1 of Lesson 4 the switch that must not be pressed is disabled: its presses are
// counted as inappropriate only, not in the switch's presses. Everywhere else an
// inappropriate press is one of the switch's presses.
bool InappropriateOutsidePresses(const ActivityKind& kind);

}  // namespace pv
