// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A student's progress from the records: sessions in the order played, presses per minute
// and the share of inappropriate presses per activity and over the first and last three
// sessions, and the lessons played.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frontend/model/activity_lessons.h"
#include "frontend/model/progress_summary.h"

namespace pv {
namespace {

TEST(ActivityLessons, EveryTitleOfTheProgramFindsItsSegmentAndLesson) {
  const struct {
    const char* title;
    int segment, lesson, stage;
    const char* name;
  } cases[] = {
      {"Level 1: Growing Circle - Car Moving", 2, 2, 0, "Growing Circle - Car Moving"},
      {"Level 1: Ball Falling - Dog Barking", 3, 2, 0, "Ball Falling - Dog Barking"},
      {"Level 1: Projectile Launched - Pinwheel Turning", 4, 2, 0, "Projectile Launched - Pinwheel Turning"},
      {"Level 1: Checkers Knocking - Light Bulb On and Off", 5, 2, 0, "Checkers Knocking - Light Bulb On and Off"},
      {"Lesson 3: Soccer", 6, 3, 0, "Soccer"},
      {"Lesson 3: Ball Hitting Ball", 7, 3, 0, "Ball Hitting Ball"},
      {"Lesson 3: Billiards", 8, 3, 0, "Billiards"},
      {"Lesson 3: Bowling", 9, 3, 0, "Bowling"},
      {"Lesson 4: Alligator Game - Stage 1", 10, 4, 1, "Alligator Game - Stage 1"},
      {"Lesson 4: Alligator Game - Stage 2", 10, 4, 2, "Alligator Game - Stage 2"},
      {"Lesson 4: Hit the Rocket - Stage 1", 11, 4, 1, "Hit the Rocket - Stage 1"},
      {"Lesson 4: Pinball - Stage 2", 12, 4, 2, "Pinball - Stage 2"},
      {"Lesson 5: Arcade", 13, 5, 0, "Arcade"},
      {"Lesson 5: Making a Face", 14, 5, 0, "Making a Face"},
      {"Lesson 5: Colored Buttons", 15, 5, 0, "Colored Buttons"},
      {"Lesson 5: Make a Face with Choices", 16, 5, 0, "Make a Face with Choices"},
      {"Lesson 6: Setting the Table", 17, 6, 0, "Setting the Table"},
      {"Lesson 6: Sounds", 18, 6, 0, "Sounds"},
      {"Level 6: Pizza", 19, 6, 0, "Pizza"},
      {"Lesson 7: Ring Toss", 20, 7, 0, "Ring Toss"},
      {"Lesson 7: Basketball", 21, 7, 0, "Basketball"},
      // None of the program's.
      {"Lesson 4: Pinball - Stage 3", 0, 0, 0, "Lesson 4: Pinball - Stage 3"},
      {"Lesson 4: Pinball - Stage ", 0, 0, 0, "Lesson 4: Pinball - Stage "},
      {"Lesson 3: soccer", 0, 0, 0, "Lesson 3: soccer"},
      {"Lesson 3: Soccer ", 0, 0, 0, "Lesson 3: Soccer "},
      {"", 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    const ActivityKind kind = KindOfActivity(c.title);
    EXPECT_EQ(kind.segment, c.segment) << c.title;
    EXPECT_EQ(kind.lesson, c.lesson) << c.title;
    EXPECT_EQ(kind.stage, c.stage) << c.title;
    EXPECT_EQ(kind.name, c.name) << c.title;
  }
}

TableRecord Record(LocalDateTime date, const char* activity, long long seconds, int left, int right, int badLeft,
                   int badRight) {
  return {date, activity, seconds, left, right, badLeft, badRight};
}

constexpr LocalDateTime At(int month, int day, int hour, int year = 2007) { return {year, month, day, hour, 0}; }

// A table's records, newest first, except that the third session of Soccer was written
// with a wrong clock (it stands lowest) and two Pinball sessions share one minute.
const std::vector<TableRecord> kRecords = {
    Record({2008, 1, 5, 0, 5}, "Lesson 7: Basketball", 600, 10, 10, 0, 5),
    Record(At(3, 6, 8), "Lesson 4: Pinball - Stage 2", 120, 4, 2, 3, 1),
    Record(At(3, 5, 9), "Lesson 3: Soccer", 30, 2, 0, 0, 0),
    Record(At(3, 4, 9), "Lesson 3: Soccer", 90, 3, 3, 1, 0),
    Record(At(3, 2, 10), "Lesson 4: Pinball - Stage 1", 0, 1, 0, 0, 0),   // written second
    Record(At(3, 2, 10), "Lesson 4: Pinball - Stage 1", 60, 4, 2, 3, 1),  // written first
    Record(At(3, 2, 9), "Lesson 3: Soccer", 60, 5, 5, 1, 1),
    Record(At(3, 1, 9), "Lesson 3: Soccer", 120, 6, 4, 2, 3),
    Record(At(2, 28, 8), "Hand typed game", 60, 1, 0, 0, 0),
    Record(At(3, 3, 9), "Lesson 3: Soccer", 180, 9, 9, 0, 0),
};

struct ExpectedActivity {
  const char* title;
  int sessions;
  LocalDateTime first, last;
  long long totalSeconds;
  std::vector<long long> step, select;  // per session, oldest first
  std::optional<double> firstShare, lastShare, firstPerMinute, lastPerMinute;
};

void ExpectNear(const std::optional<double>& actual, const std::optional<double>& expected, const std::string& what) {
  ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
  if (expected) {
    EXPECT_NEAR(*actual, *expected, 1e-9) << what;
  }
}

TEST(ProgressSummary, PerActivityTheSessionsTotalsAndFirstAndLastThreeAsComputedByHand) {
  // Soccer: 10 presses 5 wrong in 120 s; 10, 2 in 60 s; 18, 0 in 180 s; 6, 1 in 90 s; 2, 0 in 30 s.
  // Pinball stage 1 counts the disabled switch's presses apart: 6 + 4 = 10 presses, 4 wrong,
  // in 60 s; then 1 press in no time. Stage 2: 6 presses, 4 wrong, in 120 s.
  const ExpectedActivity expected[] = {
      {"Lesson 3: Soccer", 5, At(3, 1, 9), At(3, 5, 9), 480, {6, 5, 9, 3, 2}, {4, 5, 9, 3, 0},
       7.0 / 38, 1.0 / 26, 31.0 / 6, 5.0},
      // The disabled switch's presses are presses of that switch: 4 + 3 Step, 2 + 1 Select.
      {"Lesson 4: Pinball - Stage 1", 2, At(3, 2, 10), At(3, 2, 10), 60, {7, 1}, {3, 0}, 4.0 / 11, 4.0 / 11, 7.0, 7.0},
      {"Lesson 4: Pinball - Stage 2", 1, At(3, 6, 8), At(3, 6, 8), 120, {4}, {2}, 4.0 / 6, 4.0 / 6, 1.0, 1.0},
      {"Lesson 7: Basketball", 1, {2008, 1, 5, 0, 5}, {2008, 1, 5, 0, 5}, 600, {10}, {10}, 0.25, 0.25, 1.5, 1.5},
      {"Hand typed game", 1, At(2, 28, 8), At(2, 28, 8), 60, {1}, {0}, 0.0, 0.0, 1.0, 1.0},
  };
  const Progress progress = SummariseProgress(kRecords);
  ASSERT_EQ(progress.activities.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const ExpectedActivity& e = expected[i];
    const ActivityProgress& a = progress.activities[i];
    EXPECT_EQ(a.title, e.title);
    EXPECT_EQ(a.sessions, e.sessions) << e.title;
    ASSERT_EQ(a.points.size(), static_cast<std::size_t>(e.sessions)) << e.title;
    EXPECT_EQ(a.first, e.first) << e.title;
    EXPECT_EQ(a.last, e.last) << e.title;
    EXPECT_EQ(a.total.seconds, e.totalSeconds) << e.title;
    std::vector<long long> step, select;
    for (const Session& s : a.points) {
      step.push_back(s.presses.step);
      select.push_back(s.presses.select);
    }
    EXPECT_EQ(step, e.step) << e.title;
    EXPECT_EQ(select, e.select) << e.title;
    ExpectNear(a.firstThree.InappropriateShare(), e.firstShare, std::string(e.title) + " first share");
    ExpectNear(a.lastThree.InappropriateShare(), e.lastShare, std::string(e.title) + " last share");
    ExpectNear(a.firstThree.AppropriatePerMinute(), e.firstPerMinute, std::string(e.title) + " first rate");
    ExpectNear(a.lastThree.AppropriatePerMinute(), e.lastPerMinute, std::string(e.title) + " last rate");
  }
  // One session: 2.5 appropriate presses a minute, half of them inappropriate; one without
  // time has no rate.
  ExpectNear(progress.activities[0].points[0].presses.AppropriatePerMinute(), 2.5, "Soccer 1 rate");
  ExpectNear(progress.activities[0].points[0].presses.InappropriateShare(), 0.5, "Soccer 1 share");
  ExpectNear(progress.activities[1].points[1].presses.AppropriatePerMinute(), std::nullopt, "Pinball 2 rate");
}

TEST(ProgressSummary, LessonsPlayedHowOftenAndWhenLastWithTheWholePeriod) {
  const Progress progress = SummariseProgress(kRecords);
  const struct {
    int lesson, sessions, activities;
    LocalDateTime last;
  } expected[] = {
      {3, 5, 1, At(3, 5, 9)},
      {4, 3, 2, At(3, 6, 8)},
      {7, 1, 1, {2008, 1, 5, 0, 5}},
      {0, 1, 1, At(2, 28, 8)},
  };
  ASSERT_EQ(progress.lessons.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(progress.lessons[i].lesson, expected[i].lesson);
    EXPECT_EQ(progress.lessons[i].sessions, expected[i].sessions) << expected[i].lesson;
    EXPECT_EQ(progress.lessons[i].activities, expected[i].activities) << expected[i].lesson;
    EXPECT_EQ(progress.lessons[i].last, expected[i].last) << expected[i].lesson;
  }
  EXPECT_EQ(progress.sessions, 10);
  EXPECT_EQ(progress.first, At(2, 28, 8));
  EXPECT_EQ(progress.last, (LocalDateTime{2008, 1, 5, 0, 5}));
}

TEST(ProgressSummary, CountsThatMakeNoSenseGiveNoShareAboveOneAndNoRateBelowZero) {
  // Edited by hand: more inappropriate presses than presses, none at all.
  const Progress progress = SummariseProgress({Record(At(3, 1, 9), "Lesson 3: Soccer", 60, 1, 0, 5, 0),
                                               Record(At(3, 1, 8), "Lesson 3: Soccer", 60, 0, 0, 0, 0)});
  const std::vector<Session>& sessions = progress.activities.at(0).points;
  ExpectNear(sessions[0].presses.InappropriateShare(), std::nullopt, "no presses");
  ExpectNear(sessions[0].presses.AppropriatePerMinute(), 0.0, "no presses");
  ExpectNear(sessions[1].presses.InappropriateShare(), 1.0, "more wrong than pressed");
  ExpectNear(sessions[1].presses.AppropriatePerMinute(), 0.0, "more wrong than pressed");
}

TEST(ProgressSummary, OnlyThePeriodChosenAndADaysSessionsAsOnePoint) {
  // 2 to 4 March: Soccer 5 + 5, 9 + 9, 3 + 3 presses (2, 0, 1 inappropriate) in 60, 180 and
  // 90 s; both Pinball stage 1 sessions of 2 March, 8 Step and 3 Select presses in 60 s.
  const Progress progress = SummariseProgress(kRecords, {At(3, 2, 0), At(3, 4, 0), true});
  ASSERT_EQ(progress.activities.size(), 2u);
  EXPECT_EQ(progress.sessions, 5);
  EXPECT_EQ(progress.first, At(3, 2, 9));
  EXPECT_EQ(progress.last, At(3, 4, 9));
  const ActivityProgress& soccer = progress.activities[0];
  EXPECT_EQ(soccer.sessions, 3);
  EXPECT_EQ(soccer.points.size(), 3u);
  EXPECT_EQ(soccer.total.seconds, 330);
  EXPECT_EQ(soccer.total.step, 17);
  EXPECT_EQ(soccer.total.select, 17);
  EXPECT_EQ(soccer.total.inappropriate, 3);
  ExpectNear(soccer.total.AppropriatePerMinute(), 31 * 60.0 / 330, "Soccer rate");
  ExpectNear(soccer.total.StepPerMinute(), 17 * 60.0 / 330, "Soccer Step rate");
  const ActivityProgress& pinball = progress.activities[1];
  EXPECT_EQ(pinball.sessions, 2);
  ASSERT_EQ(pinball.points.size(), 1u) << "one point for the day";
  EXPECT_EQ(pinball.points[0].sessions, 2);
  EXPECT_EQ(pinball.points[0].presses.step, 8);
  EXPECT_EQ(pinball.points[0].presses.select, 3);
  EXPECT_EQ(pinball.points[0].presses.seconds, 60);
  // The first and last three are of sessions, whatever the points.
  ExpectNear(pinball.firstThree.InappropriateShare(), 4.0 / 11, "Pinball share");

  const Progress open = SummariseProgress(kRecords, {At(3, 5, 0), std::nullopt, false});
  EXPECT_EQ(open.sessions, 3) << "5 March on: Soccer, Pinball stage 2, Basketball";
  EXPECT_EQ(SummariseProgress(kRecords, {At(4, 1, 0), At(4, 30, 0), false}).sessions, 0);
}

TEST(ProgressSummary, NoRecordsNoActivities) {
  const Progress progress = SummariseProgress({});
  EXPECT_TRUE(progress.activities.empty());
  EXPECT_TRUE(progress.lessons.empty());
  EXPECT_EQ(progress.sessions, 0);
}

}  // namespace
}  // namespace pv
