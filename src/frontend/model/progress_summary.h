// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a student's records say about the student's progress: per activity the sessions in
// the order they were played, with presses per minute of each switch and of both, and the
// share of inappropriate presses, and per lesson how often and when last it was played; all
// within the period the teacher chose.

#include <optional>
#include <string>
#include <vector>

#include "frontend/model/activity_lessons.h"
#include "runtime/statistics_table.h"

namespace pv {

// The presses of one record, and of a few of them together.
struct SessionPresses {
  long long seconds = 0;
  long long step = 0, select = 0;  // the presses of each switch, inappropriate ones included
  long long inappropriate = 0;     // at most step + select
  long long All() const { return step + select; }
  long long Appropriate() const { return All() - inappropriate; }
  // Presses a minute of session; none without a whole second of play.
  std::optional<double> AppropriatePerMinute() const { return PerMinute(Appropriate()); }
  std::optional<double> StepPerMinute() const { return PerMinute(step); }
  std::optional<double> SelectPerMinute() const { return PerMinute(select); }
  // Inappropriate presses over all presses, 0..1; none without presses.
  std::optional<double> InappropriateShare() const;
  SessionPresses& operator+=(const SessionPresses& other);

 private:
  std::optional<double> PerMinute(long long presses) const;
};

SessionPresses PressesOf(const TableRecord& record, const ActivityKind& kind);

// A point of a chart: one session, or all the sessions of one day.
struct Session {
  LocalDateTime date;  // of the session; of the day's first session when the day is one point
  SessionPresses presses;
  int sessions = 1;
};

struct ActivityProgress {
  std::string title;  // as the records name it
  ActivityKind kind;
  std::vector<Session> points;  // oldest first
  // Its sessions' records: indexes into the records summarised, oldest first.
  std::vector<std::size_t> records;
  int sessions = 0;
  LocalDateTime first, last;  // of its first and last session
  SessionPresses total;
  // Over the first three and the last three sessions (all of them when there are fewer).
  SessionPresses firstThree, lastThree;
};

struct LessonProgress {
  int lesson = 0;  // 0: activities that are none of the program's
  int sessions = 0;
  int activities = 0;
  LocalDateTime last;
};

// What the teacher chose to see.
struct ProgressChoices {
  // Whole days, both included; none for the table's first or last.
  std::optional<LocalDateTime> from, to;
  bool dayPoints = false;  // the sessions of one day make one point of the charts
  friend bool operator==(const ProgressChoices&, const ProgressChoices&) = default;
};

struct Progress {
  // By lesson, and within a lesson in the program's order; titles of no lesson last.
  std::vector<ActivityProgress> activities;
  std::vector<LessonProgress> lessons;  // in the same order
  int sessions = 0;
  LocalDateTime first, last;  // of all sessions; meaningless without any
};

// The same calendar day.
bool SameDay(const LocalDateTime& a, const LocalDateTime& b);

// The records may come in any order (a table holds them newest first); sessions of the same
// minute keep the order in which they were written.
Progress SummariseProgress(const std::vector<TableRecord>& newestFirst, const ProgressChoices& choices = {});

}  // namespace pv
