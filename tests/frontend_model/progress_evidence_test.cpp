// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/model/progress_evidence.h"
#include "frontend/model/progress_report.h"

namespace pv {
namespace {

TableRecord Record(const std::string& title, LocalDateTime ended, long long seconds, int left) {
  TableRecord r;
  r.date = ended;
  r.activity = title;
  r.seconds = seconds;
  r.left = left;
  return r;
}

PressLogLine Press(const std::string& title, int month, int day, int h, int m, int s, bool prompted = false,
                   SwitchSide side = SwitchSide::Step, long long latencyMs = 2000) {
  PressLogLine l;
  l.year = 2027;
  l.month = month;
  l.day = day;
  l.msOfDay = ((h * 60LL + m) * 60 + s) * 1000;
  l.activity = title;
  l.segment = 6;
  l.side = side;
  l.latencyMs = latencyMs;
  l.prompt = {prompted, false};
  l.input = "key:Space";
  return l;
}

const std::string kSoccer = "Lesson 3: Soccer";

// Four sessions of Soccer: one before the log began; two that ended a minute apart, the
// first at 10:05:20 after 120 s, the second at 10:06:15 after 40 s (so both records could
// hold a press made between 10:05:19 and 10:06:00); one the next day.
struct Sample {
  std::vector<TableRecord> records = {
      Record(kSoccer, {2027, 3, 2, 9, 30}, 300, 2),
      Record(kSoccer, {2027, 3, 1, 10, 6}, 40, 3),
      Record(kSoccer, {2027, 3, 1, 10, 5}, 120, 3),
      Record(kSoccer, {2027, 2, 20, 9, 0}, 200, 5),
  };
  std::vector<PressLogLine> lines = {
      Press(kSoccer, 3, 1, 10, 3, 30), Press(kSoccer, 3, 1, 10, 4, 10), Press(kSoccer, 3, 1, 10, 5, 5),
      Press(kSoccer, 3, 1, 10, 5, 45), Press(kSoccer, 3, 1, 10, 5, 55, true), Press(kSoccer, 3, 1, 10, 6, 10, true),
      Press(kSoccer, 3, 1, 12, 0, 0),  // an activity that left no record
      Press("Lesson 3: Bowling", 3, 1, 12, 30, 0),
      Press(kSoccer, 3, 2, 9, 26, 0, false, SwitchSide::Step, 1000),
      Press(kSoccer, 3, 2, 9, 29, 0, false, SwitchSide::Select, 3000),
  };
};

TEST(ProgressEvidence, EachSessionGetsTheLinesOfItsTimeAndCloseSessionsArePartedAtTheirPause) {
  const Sample s;
  const ProgressEvidence e = MatchPressLog(s.records, s.lines);
  ASSERT_EQ(e.byRecord.size(), 4u);
  // The records, newest first, back in the order played.
  const std::vector<SessionEvidence> sessions(e.byRecord.rbegin(), e.byRecord.rend());
  EXPECT_FALSE(sessions[0].logged);
  EXPECT_EQ(sessions[1].both.counted, 3);
  EXPECT_EQ(sessions[1].both.UnpromptedShare(), 1.0);
  EXPECT_EQ(sessions[2].both.counted, 3);
  EXPECT_EQ(sessions[2].both.UnpromptedShare(), 1.0 / 3);
  EXPECT_EQ(sessions[3].both.counted, 2);
  EXPECT_EQ(sessions[3].step.MedianLatencySeconds(), 1.0);
  EXPECT_EQ(sessions[3].select.MedianLatencySeconds(), 3.0);
  EXPECT_EQ(sessions[3].both.MedianLatencySeconds(), 2.0);
  EXPECT_EQ(e.linesOfNoSession, 2);
  ASSERT_TRUE(e.logSince);
  EXPECT_EQ(LogSinceText(e),
            "Presses logged from 3/1/27 on: the share without a prompt and the time to press are shown from then; "
            "earlier sessions show their counts only.");
  EXPECT_EQ(EvidenceSummary(kSoccer, s.records, e),
            "Without a prompt: 100 % in the first of 3 sessions logged, 100 % in the last. Median time to press: 2.0 s, "
            "then 2.0 s.");
  EXPECT_TRUE(LogSinceText(MatchPressLog(s.records, {})).empty());
  EXPECT_TRUE(EvidenceSummary("Lesson 3: Bowling", s.records, e).empty());
}

TEST(ProgressEvidence, GoalsAreCheckedOverTheSessionsOfTheActivityAndOfTheLesson) {
  const Sample s;
  const ProgressEvidence e = MatchPressLog(s.records, s.lines);
  Goal unprompted;
  unprompted.lesson = 3;
  unprompted.unpromptedPercent = 50;
  unprompted.sessionsRunning = 2;
  Goal other;
  other.lesson = 4;
  other.unpromptedPercent = 50;
  // Before the log: cannot tell; 100 %: met; 33 %: not met; 100 %: met.
  const std::vector<GoalOverSessions> goals = GoalsOfActivity({unprompted, other}, kSoccer, s.records, e);
  ASSERT_EQ(goals.size(), 1u);
  using C = GoalCheck;
  EXPECT_EQ(goals[0].result.checks, (std::vector<C>{C::CannotTell, C::Met, C::NotMet, C::Met}));
  EXPECT_EQ(goals[0].text, "Lesson 3: at least 50 % without a prompt, on 2 sessions running: goal not met yet (1 of 2 sessions running)");

  unprompted.sessionsRunning = 1;
  const std::vector<GoalOverSessions> lesson = GoalsOfLesson({unprompted}, 3, s.records, e);
  ASSERT_EQ(lesson.size(), 1u);
  EXPECT_EQ(lesson[0].text, "Lesson 3: at least 50 % without a prompt, on 1 session running: goal met on 3/1/27 (1 session running)");
}

TEST(ProgressEvidence, TheReportsGoalsAndChartTakeTheSessionsOfThePeriodInTheOrderPlayed) {
  // Lesson 3 played over five days, its two activities in turn; a minute each, so the left
  // presses are the appropriate presses a minute: 6, 6, 2, 6, 6.
  const std::string kBowling = "Lesson 3: Bowling";
  ProgressReport report;
  report.records = {
      Record(kSoccer, {2027, 3, 5, 9, 0}, 60, 6), Record(kBowling, {2027, 3, 4, 9, 0}, 60, 6),
      Record(kSoccer, {2027, 3, 3, 9, 0}, 60, 2), Record(kBowling, {2027, 3, 2, 9, 0}, 60, 6),
      Record(kSoccer, {2027, 3, 1, 9, 0}, 60, 6),
  };
  report.tableFirst = report.records.back().date;
  report.tableLast = report.records.front().date;
  Goal goal;
  goal.lesson = 3;
  goal.appropriatePerMinute = 5;
  goal.sessionsRunning = 2;
  report.goals = {goal};
  report.Choose({});
  report.evidence = MatchPressLog(report.records, {});
  const std::string words = "Lesson 3: at least 5 appropriate presses a minute, on 2 sessions running: ";
  // Soccer on 3/1 and Bowling on 3/2 make the first two running.
  EXPECT_EQ(LessonGoalsText(report), words + "goal met on 3/2/27 (2 sessions running).");
  EXPECT_EQ(ActivityGoalsText(report, kSoccer), words + "goal not met yet (1 of 2 sessions running).");
  ProgressChoices fromThe3rd;
  fromThe3rd.from = LocalDateTime{2027, 3, 3, 0, 0};
  report.Choose(fromThe3rd);
  EXPECT_EQ(LessonGoalsText(report), words + "goal met on 3/5/27 (2 sessions running).");

  // Two sessions of Soccer on one day, both logged, make one point of the chart with the
  // presses of both when the day is one point.
  report.records.insert(report.records.begin(), Record(kSoccer, {2027, 3, 5, 10, 0}, 60, 1));
  report.evidence = MatchPressLog(report.records, {Press(kSoccer, 3, 5, 8, 59, 30), Press(kSoccer, 3, 5, 9, 59, 30, true)});
  report.tableLast = report.records.front().date;
  ProgressChoices days = fromThe3rd;
  days.dayPoints = true;
  report.Choose(days);
  const ActivityProgress& soccer = report.progress.activities.front();
  ASSERT_EQ(soccer.title, kSoccer);
  const ChartEvidence chart = ChartEvidenceOf(report, soccer);
  ASSERT_EQ(chart.points.size(), 2u);
  EXPECT_FALSE(chart.points[0].logged);
  EXPECT_EQ(chart.points[1].both.counted, 2);
  EXPECT_EQ(chart.points[1].both.UnpromptedShare(), 0.5);
  EXPECT_EQ(ActivityEvidenceText(report, kBowling), "No presses of this activity in the period are in the press log.");
}

TEST(ProgressEvidence, TheSavedSummaryCarriesTheSessionsLogged) {
  const Sample s;
  ProgressReport report;
  report.student = "Ann";
  report.records = s.records;
  report.tableFirst = s.records.back().date;
  report.tableLast = s.records.front().date;
  report.Choose({});
  report.evidence = MatchPressLog(report.records, s.lines);
  // Soccer's three sessions logged: 6 of 8 presses without a prompt; the middle two of the
  // eight times (1, 2, 2, 2, 2, 2, 2, 3 s) are 2 s.
  const std::string table = SummaryTable(report);
  EXPECT_NE(table.find(",\"3\",\"75.0\",\"2.00\"\r\n"), std::string::npos) << table;
}

}  // namespace
}  // namespace pv
