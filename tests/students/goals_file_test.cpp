// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "students/goals_file.h"
#include "support/harness.h"

namespace pv {
namespace {

TEST(GoalsFile, TheFileOfTheCommentReadsAsWritten) {
  const ParsedGoals parsed = ParseGoalsFile(
      "[goal 1]\n"
      "lesson = 3\n"
      "appropriate_per_minute = 8\n"
      "inappropriate_percent = 10\n"
      "unprompted_percent = 80\n"
      "median_latency_seconds = 4.5\n"
      "sessions_running = 3\n"
      "\n"
      "[goal 2]\r\n"
      "activity = Lesson 3: Soccer\r\n"
      "unprompted_percent = 90\r\n");
  EXPECT_TRUE(parsed.problems.empty());
  ASSERT_EQ(parsed.goals.size(), 2u);
  Goal first;
  first.lesson = 3;
  first.appropriatePerMinute = 8;
  first.inappropriatePercent = 10;
  first.unpromptedPercent = 80;
  first.medianLatencySeconds = 4.5;
  Goal second;
  second.activity = "Lesson 3: Soccer";
  second.unpromptedPercent = 90;
  EXPECT_EQ(parsed.goals[0], first);
  EXPECT_EQ(parsed.goals[1], second);  // three sessions running unless it says
  EXPECT_EQ(ParseGoalsFile(FormatGoalsFile(parsed.goals)).goals, parsed.goals);
}

TEST(GoalsFile, FaultySettingsAreLeftOutAndTold) {
  const struct {
    const char* name;
    std::string text;
    std::size_t goals;
    std::string firstFault;
  } cases[] = {
      {"a lesson that is none", "[goal 1]\nlesson = 8\nactivity = Lesson 3: Soccer\nunprompted_percent = 80\n", 1,
       "line 2 (lesson) is not a lesson from 1 to 7"},
      {"a percentage over 100", "[goal 1]\nlesson = 2\ninappropriate_percent = 120\nappropriate_per_minute = 5\n", 1,
       "line 3 (inappropriate_percent) is not a percentage from 0 to 100"},
      {"a rate that is no number", "[goal 1]\nlesson = 2\nappropriate_per_minute = fast\n", 0,
       "line 3 (appropriate_per_minute) is not a number of presses a minute"},
      {"a goal for nothing", "[goal 1]\nunprompted_percent = 80\n", 0,
       "the goal that begins on line 2 is for no lesson or activity"},
      {"no sessions running", "[goal 1]\nlesson = 2\nunprompted_percent = 80\nsessions_running = 0\n", 1,
       "line 4 (sessions_running) is not a number of sessions from 1 to 99"},
      {"a setting outside a goal", "lesson = 2\n[goal 1]\nlesson = 2\nunprompted_percent = 1\n", 1,
       "line 1 (lesson) is not in a goal's section"},
      {"a line that is no setting", "[goal 1]\nlesson 2\nlesson = 2\nunprompted_percent = 1\n", 1, "line 2 is not a setting"},
  };
  for (const auto& c : cases) {
    const ParsedGoals parsed = ParseGoalsFile(c.text);
    EXPECT_EQ(parsed.goals.size(), c.goals) << c.name;
    ASSERT_FALSE(parsed.problems.empty()) << c.name;
    EXPECT_EQ(parsed.problems[0].fault, c.firstFault) << c.name;
  }
}

TEST(GoalsFile, AStudentWithoutTheFileHasNoGoalsAndAFaultyFileIsToldOnce) {
  test::Harness h;
  EXPECT_TRUE(ReadGoals(h.cx, "Ann").empty());
  EXPECT_FALSE(GoalsFileExists(h.cx, "Ann"));
  Goal g;
  g.lesson = 4;
  g.appropriatePerMinute = 6.25;
  g.sessionsRunning = 2;
  ASSERT_TRUE(WriteGoals(h.cx, "Ann", {g}));
  EXPECT_EQ(ReadGoals(h.cx, "Ann"), std::vector<Goal>{g});
  EXPECT_TRUE(h.dialogs.messages.empty());

  std::ofstream(h.folder / "Bo.goals") << "[goal 1]\nlesson = 9\n";
  EXPECT_TRUE(ReadGoals(h.cx, "Bo").empty());
  EXPECT_TRUE(ReadGoals(h.cx, "Bo").empty());
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_NE(h.dialogs.messages[0].find("Bo.goals"), std::string::npos);
}

}  // namespace
}  // namespace pv
