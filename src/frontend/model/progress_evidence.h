// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The press log beside a student's records: each session's lines of the log, found by the
// session's title and its time (a record is written when its activity ends, to the minute,
// with its length), what they show, and the student's goals checked over the sessions.

#include <optional>
#include <string>
#include <vector>

#include "frontend/model/goal_progress.h"
#include "frontend/model/press_evidence.h"
#include "platform/files.h"
#include "runtime/statistics_table.h"
#include "runtime/press_log_format.h"

namespace pv {

// What the press log shows of each record.
struct ProgressEvidence {
  std::optional<LocalDateTime> logSince;  // the day of the first press logged; none without a log
  std::vector<SessionEvidence> byRecord;  // one a record, in the order the records were given
  int linesOfNoSession = 0;  // lines of activities that left no record (no press counted)
  // The lines of the log that could not be read, as the teacher is told them; empty when none.
  std::string note;
};

// A record's lines are those of its title between its start and its end. Two sessions of
// the same activity close together (their records name the same minute, or the next) are
// parted at the longest pause between presses where the one may have ended and the other
// begun. The records may come in any order (a table holds them newest first).
ProgressEvidence MatchPressLog(const std::vector<TableRecord>& records, const std::vector<PressLogLine>& lines);

// The student's press log read beside the records; a log that is not there, cannot be read
// or is larger than any log of ours gives no evidence. Safe on any thread.
ProgressEvidence ReadPressEvidence(Files& files, const std::string& dataFolder, const std::string& student,
                                   const std::vector<TableRecord>& records);

// What a goal is checked against in a session.
SessionMeasures MeasuresOf(const TableRecord& record, const SessionEvidence& evidence);

struct GoalOverSessions {
  Goal goal;
  std::vector<SessionMeasures> sessions;  // oldest first
  GoalResult result;
  std::string text;  // "Lesson 3: at least …: goal met on 3/7/07 (3 sessions running)"
};

// The goals of one activity (its own and its lesson's), each over the activity's sessions.
std::vector<GoalOverSessions> GoalsOfActivity(const std::vector<Goal>& goals, const std::string& title,
                                              const std::vector<TableRecord>& records, const ProgressEvidence& evidence);
// The goals of a lesson, over the sessions of all its activities in the order played.
std::vector<GoalOverSessions> GoalsOfLesson(const std::vector<Goal>& goals, int lesson, const std::vector<TableRecord>& records,
                                            const ProgressEvidence& evidence);

// "Presses logged from 1/2/27 on: …; earlier sessions show their counts only.", or empty
// without a log.
std::string LogSinceText(const ProgressEvidence& evidence);
// What the log shows of an activity's first and last session logged, in words, Step and
// Select apart; empty without lines.
std::string EvidenceSummary(const std::string& title, const std::vector<TableRecord>& records, const ProgressEvidence& evidence);

struct ProgressReport;
struct ActivityProgress;

// The words of the window and of the printed report about an activity, over the period
// chosen: what the log shows (or that it holds none of its presses when the log exists),
// and how its goals stand, a line each; empty when there is nothing to say.
std::string ActivityEvidenceText(const ProgressReport& report, const std::string& title);
std::string ActivityGoalsText(const ProgressReport& report, const std::string& title);
// All the activity's sessions logged in the period chosen together, and how many they are.
SessionEvidence PeriodEvidence(const ProgressReport& report, const std::string& title, int& sessionsLogged);
// What the chart of the evidence shows of an activity: one entry a point of its charts (a
// session, or a day's sessions together), and the lines of the goals that apply to it.
struct ChartEvidence {
  std::vector<SessionEvidence> points;
  std::optional<int> unpromptedGoal;            // percent, at least
  std::optional<double> medianLatencyGoal;      // seconds, at most
  bool Logged() const;
};
ChartEvidence ChartEvidenceOf(const ProgressReport& report, const ActivityProgress& activity);

// The lessons' goals over the period chosen, a line each; empty without any.
std::string LessonGoalsText(const ProgressReport& report);

}  // namespace pv
