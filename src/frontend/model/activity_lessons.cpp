// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/activity_lessons.h"

#include "base/translation.h"
#include "frontend/model/segment_selection.h"

namespace pv {

namespace {

struct Titled {
  int segment;
  const char* lesson;  // the title's beginning before ": ", as the activity writes it
  const char* name;    // the rest, before " - Stage " and the stage number when staged
  bool staged;
};

constexpr Titled kTitles[] = {
    {2, PV_TEXT("Activities", "Level 1"), PV_TEXT("Activities", "Growing Circle - Car Moving"), false},
    {3, PV_TEXT("Activities", "Level 1"), PV_TEXT("Activities", "Ball Falling - Dog Barking"), false},
    {4, PV_TEXT("Activities", "Level 1"), PV_TEXT("Activities", "Projectile Launched - Pinwheel Turning"), false},
    {5, PV_TEXT("Activities", "Level 1"), PV_TEXT("Activities", "Checkers Knocking - Light Bulb On and Off"), false},
    {6, PV_TEXT("Activities", "Lesson 3"), PV_TEXT("Activities", "Soccer"), false},
    {7, PV_TEXT("Activities", "Lesson 3"), PV_TEXT("Activities", "Ball Hitting Ball"), false},
    {8, PV_TEXT("Activities", "Lesson 3"), PV_TEXT("Activities", "Billiards"), false},
    {9, PV_TEXT("Activities", "Lesson 3"), PV_TEXT("Activities", "Bowling"), false},
    {10, PV_TEXT("Activities", "Lesson 4"), PV_TEXT("Activities", "Alligator Game"), true},
    {11, PV_TEXT("Activities", "Lesson 4"), PV_TEXT("Activities", "Hit the Rocket"), true},
    {12, PV_TEXT("Activities", "Lesson 4"), PV_TEXT("Activities", "Pinball"), true},
    {13, PV_TEXT("Activities", "Lesson 5"), PV_TEXT("Activities", "Arcade"), false},
    {14, PV_TEXT("Activities", "Lesson 5"), PV_TEXT("Activities", "Making a Face"), false},
    {15, PV_TEXT("Activities", "Lesson 5"), PV_TEXT("Activities", "Colored Buttons"), false},
    {16, PV_TEXT("Activities", "Lesson 5"), PV_TEXT("Activities", "Make a Face with Choices"), false},
    {17, PV_TEXT("Activities", "Lesson 6"), PV_TEXT("Activities", "Setting the Table"), false},
    {18, PV_TEXT("Activities", "Lesson 6"), PV_TEXT("Activities", "Sounds"), false},
    {19, PV_TEXT("Activities", "Level 6"), PV_TEXT("Activities", "Pizza"), false},
    {20, PV_TEXT("Activities", "Lesson 7"), PV_TEXT("Activities", "Ring Toss"), false},
    {21, PV_TEXT("Activities", "Lesson 7"), PV_TEXT("Activities", "Basketball"), false},
};

int LessonOfSegment(int segment) {
  for (const LessonGroup& group : LessonGroups()) {
    if (segment >= group.firstSegment && segment <= group.lastSegment) return group.lesson;
  }
  return 0;
}

// The stage number that ends a Lesson 4 title: 1 or 2.
int StageOf(const std::string& rest) { return rest == "1" ? 1 : rest == "2" ? 2 : 0; }

// The title the activity writes: "Lesson 3: Soccer", "Lesson 4: Pinball - Stage 2".
std::string RecordedTitle(const Titled& t, int stage) {
  return std::string(t.lesson) + ": " + t.name + (t.staged ? " - Stage " + std::to_string(stage) : "");
}

// The activity's name as the windows show it, in the teacher's language.
std::string ShownName(const Titled& t, int stage) {
  const std::string name = Translate("Activities", t.name);
  return t.staged ? Fill(Translate("Activities", "%1 - Stage %2"), {name, std::to_string(stage)}) : name;
}

const Titled* TitledAs(const std::string& title, int& stage) {
  stage = 0;
  for (const Titled& t : kTitles) {
    if (!t.staged && title == RecordedTitle(t, 0)) return &t;
    const std::string before = std::string(t.lesson) + ": " + t.name + " - Stage ";
    if (t.staged && title.starts_with(before)) stage = StageOf(title.substr(before.size()));
    if (stage != 0) return &t;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> RecordedActivityTitles() {
  std::vector<std::string> titles;
  for (const Titled& t : kTitles) {
    if (t.staged) {
      titles.push_back(RecordedTitle(t, 1));
      titles.push_back(RecordedTitle(t, 2));
    } else {
      titles.push_back(RecordedTitle(t, 0));
    }
  }
  return titles;
}

ActivityKind KindOfActivity(const std::string& title) {
  int stage = 0;
  if (const Titled* t = TitledAs(title, stage)) return {t->segment, LessonOfSegment(t->segment), stage, ShownName(*t, stage)};
  return {0, 0, 0, title};
}

std::string ShownActivityTitle(const std::string& title) {
  int stage = 0;
  const Titled* t = TitledAs(title, stage);
  return t ? Translate("Activities", t->lesson) + ": " + ShownName(*t, stage) : title;
}

bool InappropriateOutsidePresses(const ActivityKind& kind) { return kind.lesson == 4 && kind.stage == 1; }

}  // namespace pv
