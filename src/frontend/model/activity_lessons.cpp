// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/activity_lessons.h"

#include "frontend/model/segment_selection.h"

namespace pv {

namespace {

struct Titled {
  int segment;
  const char* title;  // the whole title, or its beginning before the stage number
  bool staged;
};

constexpr Titled kTitles[] = {
    {2, "Level 1: Growing Circle - Car Moving", false},
    {3, "Level 1: Ball Falling - Dog Barking", false},
    {4, "Level 1: Projectile Launched - Pinwheel Turning", false},
    {5, "Level 1: Checkers Knocking - Light Bulb On and Off", false},
    {6, "Lesson 3: Soccer", false},
    {7, "Lesson 3: Ball Hitting Ball", false},
    {8, "Lesson 3: Billiards", false},
    {9, "Lesson 3: Bowling", false},
    {10, "Lesson 4: Alligator Game - Stage ", true},
    {11, "Lesson 4: Hit the Rocket - Stage ", true},
    {12, "Lesson 4: Pinball - Stage ", true},
    {13, "Lesson 5: Arcade", false},
    {14, "Lesson 5: Making a Face", false},
    {15, "Lesson 5: Colored Buttons", false},
    {16, "Lesson 5: Make a Face with Choices", false},
    {17, "Lesson 6: Setting the Table", false},
    {18, "Lesson 6: Sounds", false},
    {19, "Level 6: Pizza", false},
    {20, "Lesson 7: Ring Toss", false},
    {21, "Lesson 7: Basketball", false},
};

int LessonOfSegment(int segment) {
  for (const LessonGroup& group : LessonGroups()) {
    if (segment >= group.firstSegment && segment <= group.lastSegment) return group.lesson;
  }
  return 0;
}

// The stage number that ends a Lesson 4 title: 1 or 2.
int StageOf(const std::string& rest) { return rest == "1" ? 1 : rest == "2" ? 2 : 0; }

}  // namespace

std::vector<std::string> RecordedActivityTitles() {
  std::vector<std::string> titles;
  for (const Titled& t : kTitles) {
    if (t.staged) {
      titles.push_back(std::string(t.title) + "1");
      titles.push_back(std::string(t.title) + "2");
    } else {
      titles.push_back(t.title);
    }
  }
  return titles;
}

ActivityKind KindOfActivity(const std::string& title) {
  for (const Titled& t : kTitles) {
    const std::string known = t.title;
    const int stage = t.staged && title.starts_with(known) ? StageOf(title.substr(known.size())) : 0;
    if ((!t.staged && title == known) || stage != 0) {
      return {t.segment, LessonOfSegment(t.segment), stage, title.substr(title.find(": ") + 2)};
    }
  }
  return {0, 0, 0, title};
}

bool InappropriateOutsidePresses(const ActivityKind& kind) { return kind.lesson == 4 && kind.stage == 1; }

}  // namespace pv
