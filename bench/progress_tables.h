// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A student's table as the writer writes it, of any length, for the benchmarks of the
// progress window: ten activities played in turn, two a day (more in a table of more than
// 10,000, so that its years stay those a two-digit year tells), newest first. Beside it, a
// press log of its newest sessions as the program appends it, and goals that look at it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/text_lines.h"
#include "runtime/press_log_format.h"
#include "runtime/statistics_records.h"
#include "runtime/statistics_text.h"
#include "students/goals_file.h"

namespace pv::bench {

struct TableSession {
  LocalDateTime end;  // the minute it ended, as the table tells it
  const char* title;
  int seconds;
};

// The i-th session of a table of `records`, counted from the oldest.
inline TableSession SessionOf(int i, int records) {
  static const char* const kTitles[] = {
      "Lesson 3: Soccer", "Lesson 3: Bowling", "Lesson 4: Pinball - Stage 1", "Lesson 4: Pinball - Stage 2",
      "Lesson 5: Arcade", "Lesson 5: Making a Face", "Lesson 6: Setting the Table", "Level 6: Pizza",
      "Lesson 7: Ring Toss", "Lesson 7: Basketball"};
  const int aDay = std::max(2, records / 5000);
  const int day = i / aDay;
  return {{2000 + day / 336, 1 + day / 28 % 12, 1 + day % 28, 9 + 5 * (i % 2), i % 60}, kTitles[i % 10], 60 + i % 900};
}

inline std::string TableOf(int records) {
  std::vector<std::string> lines = TableHeading("Ann");
  for (int i = records - 1; i >= 0; --i) {
    const TableSession s = SessionOf(i, records);
    lines.push_back(TableRow({DateText(s.end), s.title, DurationText(s.seconds),
                              CountText(static_cast<std::int16_t>(5 + i % 40)),
                              CountText(static_cast<std::int16_t>(i % 30)), CountText(static_cast<std::int16_t>(i % 7)),
                              CountText(0)}));
  }
  return JoinCrlfLines(lines);
}

// The press log of the newest `logged` sessions of a table of `records`, oldest first: each
// session's presses spread over its time, some after a prompt, some inappropriate, some
// dropped or too short.
inline std::string PressLogOf(int records, int logged, int pressesPerSession) {
  std::vector<PressLogLine> lines;
  lines.reserve(static_cast<std::size_t>(logged) * static_cast<std::size_t>(pressesPerSession));
  for (int i = std::max(0, records - logged); i < records; ++i) {
    const TableSession s = SessionOf(i, records);
    // It ended half a minute into the minute its record names.
    const long long endMs = (s.end.hour * 3600LL + s.end.minute * 60LL + 30) * 1000;
    const long long startMs = endMs - s.seconds * 1000LL;
    for (int k = 0; k < pressesPerSession; ++k) {
      PressLogLine l;
      l.year = s.end.year;
      l.month = s.end.month;
      l.day = s.end.day;
      l.msOfDay = startMs + (k + 1) * s.seconds * 1000LL / (pressesPerSession + 1);
      l.activity = s.title;
      l.segment = 3 + i % 10;
      l.side = k % 2 == 0 ? SwitchSide::Step : SwitchSide::Select;
      l.counted = k % 13 == 12 ? PressCounted::Dropped
                  : k % 17 == 16 ? PressCounted::IgnoredShort
                  : k % 7 == 6 ? PressCounted::Inappropriate
                               : PressCounted::Appropriate;
      if (l.counted != PressCounted::IgnoredShort) l.latencyMs = 400 + (k * 379 + i * 53) % 6000;
      l.prompt = {k % 3 == 0, k % 5 == 0};
      l.input = l.side == SwitchSide::Step ? "key:Space" : "key:Enter";
      lines.push_back(std::move(l));
    }
  }
  std::stable_sort(lines.begin(), lines.end(), [](const PressLogLine& a, const PressLogLine& b) {
    return std::tie(a.year, a.month, a.day, a.msOfDay) < std::tie(b.year, b.month, b.day, b.msOfDay);
  });
  return PressLogHeading() + PressLogLines(lines);
}

// A goal for a lesson and one for an activity, each with the measures the log shows.
inline std::string GoalsOfBench() {
  Goal lesson;
  lesson.lesson = 3;
  lesson.appropriatePerMinute = 8;
  lesson.unpromptedPercent = 60;
  Goal activity;
  activity.activity = "Lesson 3: Soccer";
  activity.medianLatencySeconds = 3;
  activity.sessionsRunning = 5;
  return FormatGoalsFile({lesson, activity});
}

}  // namespace pv::bench
