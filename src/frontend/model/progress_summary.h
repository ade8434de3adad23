// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a student's records say about the student's progress: per activity the sessions in
// the order they were played, with presses per minute and the share of inappropriate
// presses, and per lesson how often and when last it was played.

#include <optional>
#include <string>
#include <vector>

#include "frontend/model/activity_lessons.h"
#include "runtime/statistics_table.h"

namespace pv {

// The presses of one record, and of a few of them together.
struct SessionPresses {
  long long seconds = 0;
  long long all = 0;            // every press, inappropriate ones included
  long long inappropriate = 0;  // at most `all`
  long long Appropriate() const { return all - inappropriate; }
  // Appropriate presses a minute; none without a whole second of play.
  std::optional<double> AppropriatePerMinute() const;
  // Inappropriate presses over all presses, 0..1; none without presses.
  std::optional<double> InappropriateShare() const;
  SessionPresses& operator+=(const SessionPresses& other);
};

SessionPresses PressesOf(const TableRecord& record, const ActivityKind& kind);

struct Session {
  LocalDateTime date;
  SessionPresses presses;
};

struct ActivityProgress {
  std::string title;  // as the records name it
  ActivityKind kind;
  std::vector<Session> sessions;  // oldest first
  long long totalSeconds = 0;
  // Over the first three and the last three sessions (all of them when there are fewer).
  SessionPresses firstThree, lastThree;
};

struct LessonProgress {
  int lesson = 0;  // 0: activities that are none of the program's
  int sessions = 0;
  int activities = 0;
  LocalDateTime last;
};

struct Progress {
  // By lesson, and within a lesson in the program's order; titles of no lesson last.
  std::vector<ActivityProgress> activities;
  std::vector<LessonProgress> lessons;  // in the same order
  int sessions = 0;
  LocalDateTime first, last;  // of all sessions; meaningless without any
};

// The records may come in any order (a table holds them newest first); sessions of the same
// minute keep the order in which they were written.
Progress SummariseProgress(const std::vector<TableRecord>& newestFirst);

}  // namespace pv
