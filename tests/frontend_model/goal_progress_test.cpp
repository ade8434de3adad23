// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "frontend/model/goal_progress.h"
#include "frontend/model/press_evidence.h"

namespace pv {
namespace {

LocalDateTime March(int day) { return {2027, 3, day, 10, 0}; }

// Lesson 3: at least 8 appropriate presses a minute, at most 10 % inappropriate, at least
// 80 % without a prompt, on 3 sessions running.
Goal LessonThreeGoal() {
  Goal g;
  g.lesson = 3;
  g.appropriatePerMinute = 8;
  g.inappropriatePercent = 10;
  g.unpromptedPercent = 80;
  g.sessionsRunning = 3;
  return g;
}

// Eight sessions, each checked by hand against the goal.
const std::vector<SessionMeasures> kSessions = {
    {March(1), 9, 0.05, 0.85, 2.0},  // met
    {March(2), 10, 0.12, 0.90, 2.0},  // 12 % inappropriate: not met
    {March(3), 8, 0.10, 0.80, 2.0},  // every measure exactly at the goal: met
    {March(4), 9, 0.0, std::nullopt, std::nullopt},  // before the log: cannot tell
    {March(5), 12, 0.02, 0.90, 1.5},  // met
    {March(6), 11, 0.08, 0.81, 1.5},  // met
    {March(7), 9, 0.09, 1.0, 1.0},  // met: the third running
    {March(8), 6, 0.0, 1.0, 1.0},  // 6 a minute: not met
};

TEST(GoalProgress, SessionsMeetAGoalAndItIsMetOnTheThirdRunning) {
  const Goal goal = LessonThreeGoal();
  const GoalResult result = EvaluateGoal(goal, kSessions);
  using C = GoalCheck;
  EXPECT_EQ(result.checks, (std::vector<C>{C::Met, C::NotMet, C::Met, C::CannotTell, C::Met, C::Met, C::Met, C::NotMet}));
  ASSERT_TRUE(result.metAt);
  EXPECT_EQ(*result.metAt, 6u);
  EXPECT_EQ(result.running, 0);
  EXPECT_EQ(GoalOutcomeText(goal, result, kSessions), "goal met on 3/7/27 (3 sessions running)");
  EXPECT_EQ(GoalDescription(goal),
            "at least 8 appropriate presses a minute, at most 10 % inappropriate, at least 80 % without a prompt, "
            "on 3 sessions running");
  EXPECT_EQ(GoalSubject(goal), "Lesson 3");
}

TEST(GoalProgress, AGoalNotReachedSaysHowManySessionsRunningMeetItNow) {
  Goal goal = LessonThreeGoal();
  goal.sessionsRunning = 4;
  const std::vector<SessionMeasures> firstSeven(kSessions.begin(), kSessions.end() - 1);
  const GoalResult result = EvaluateGoal(goal, firstSeven);
  EXPECT_FALSE(result.metAt);
  EXPECT_EQ(GoalOutcomeText(goal, result, firstSeven), "goal not met yet (3 of 4 sessions running)");

  // Only the time to press: 4.5 s is met, 4.6 s is not; a session without it cannot tell.
  Goal latency;
  latency.activity = "Lesson 3: Soccer";
  latency.medianLatencySeconds = 4.5;
  latency.sessionsRunning = 1;
  const std::vector<SessionMeasures> sessions = {
      {March(1), 5, 0.1, 0.5, 4.6}, {March(2), 5, 0.1, 0.5, std::nullopt}, {March(3), 5, 0.1, 0.5, 4.5}};
  const GoalResult r = EvaluateGoal(latency, sessions);
  EXPECT_EQ(r.checks, (std::vector<GoalCheck>{GoalCheck::NotMet, GoalCheck::CannotTell, GoalCheck::Met}));
  EXPECT_EQ(GoalOutcomeText(latency, r, sessions), "goal met on 3/3/27 (1 session running)");
  EXPECT_EQ(GoalSubject(latency), "Soccer (Lesson 3)");
  EXPECT_EQ(GoalDescription(latency), "a median time to press of at most 4.5 s, on 1 session running");
}

TEST(GoalProgress, AGoalIsTheActivitysOwnOrItsLessons) {
  const ActivityKind soccer = KindOfActivity("Lesson 3: Soccer");
  const ActivityKind rocket = KindOfActivity("Lesson 4: Rocket - Stage 1");
  Goal lesson;
  lesson.lesson = 3;
  Goal activity;
  activity.activity = "Lesson 3: Soccer";
  EXPECT_TRUE(GoalApplies(lesson, "Lesson 3: Soccer", soccer));
  EXPECT_FALSE(GoalApplies(lesson, "Lesson 4: Rocket - Stage 1", rocket));
  EXPECT_TRUE(GoalApplies(activity, "Lesson 3: Soccer", soccer));
  EXPECT_FALSE(GoalApplies(activity, "Lesson 3: Bowling", KindOfActivity("Lesson 3: Bowling")));
}

PressLogLine Line(SwitchSide side, PressCounted counted, std::optional<long long> latency, PromptsGiven prompt) {
  PressLogLine l;
  l.side = side;
  l.counted = counted;
  l.latencyMs = latency;
  l.prompt = prompt;
  return l;
}

TEST(PressEvidence, OnlyCountedPressesThatEndedAWaitAreEvidence) {
  using S = SwitchSide;
  using P = PressCounted;
  const std::vector<PressLogLine> lines = {
      Line(S::Step, P::Appropriate, 1000, {}),
      Line(S::Step, P::Inappropriate, 3000, {true, false}),
      Line(S::Select, P::Appropriate, 2000, {}),
      Line(S::Step, P::Dropped, std::nullopt, {}),
      Line(S::Step, P::Appropriate, std::nullopt, {}),  // made before its wait began
      Line(S::Select, P::IgnoredShort, 500, {}),
      Line(S::Step, P::Appropriate, 5000, {false, true}),
  };
  const SessionEvidence e = EvidenceOf(lines);
  EXPECT_TRUE(e.logged);
  EXPECT_EQ(e.both.counted, 4);
  EXPECT_EQ(e.both.UnpromptedShare(), 0.5);
  EXPECT_EQ(e.both.MedianLatencySeconds(), 2.5);
  EXPECT_EQ(e.step.counted, 3);
  EXPECT_EQ(e.step.UnpromptedShare(), 1.0 / 3);
  EXPECT_EQ(e.step.MedianLatencySeconds(), 3.0);
  EXPECT_EQ(e.select.UnpromptedShare(), 1.0);
  EXPECT_EQ(e.select.MedianLatencySeconds(), 2.0);
  const SessionEvidence none = EvidenceOf({});
  EXPECT_FALSE(none.logged);
  EXPECT_FALSE(none.both.UnpromptedShare());
  EXPECT_FALSE(none.both.MedianLatencySeconds());
}

}  // namespace
}  // namespace pv
