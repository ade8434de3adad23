// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A student's goals, "<name>.goals" beside the settings file: what the student is to reach
// in a lesson or in one activity, for the progress window to show. An INI text that QSettings
// reads too, one section a goal:
//
//   [goal 1]
//   lesson = 3
//   appropriate_per_minute = 8
//   inappropriate_percent = 10
//   unprompted_percent = 80
//   median_latency_seconds = 4.5
//   sessions_running = 3
//
//   [goal 2]
//   activity = Lesson 3: Soccer
//   unprompted_percent = 90
//
// A goal is for a lesson (1 to 7) or for an activity (its title as the statistics write
// it), and holds any of the four measures: appropriate presses a minute (at least), the
// share of inappropriate presses (at most), the share of presses made without a prompt (at
// least), the median time from the start of a wait to the press (at most); and how many
// sessions running must meet them (3 unless it says). A student without the file has no goals.

#include <optional>
#include <string>
#include <vector>

#include "students/settings_files.h"

namespace pv {

struct Context;

struct Goal {
  int lesson = 0;        // 1..7 for a goal of a lesson; 0 for one of an activity
  std::string activity;  // the activity's title for a goal of an activity
  std::optional<double> appropriatePerMinute;  // at least
  std::optional<int> inappropriatePercent;     // at most, 0..100
  std::optional<int> unpromptedPercent;        // at least, 0..100
  std::optional<double> medianLatencySeconds;  // at most
  int sessionsRunning = 3;                     // 1..99

  bool HasMeasure() const {
    return appropriatePerMinute || inappropriatePercent || unpromptedPercent || medianLatencySeconds;
  }
  friend bool operator==(const Goal&, const Goal&) = default;
};

inline constexpr int kMostSessionsRunning = 99;

// The file for a student; no value when the name cannot name a student's files.
std::optional<std::string> GoalsFilePath(const std::string& dataFolder, const std::string& name);

std::string FormatGoalsFile(const std::vector<Goal>& goals);

struct ParsedGoals {
  std::vector<Goal> goals;
  std::vector<SettingsProblem> problems;  // empty when clean
};

// A faulty setting is left out of its goal and is one problem; a goal for nothing, or with
// no measure, is left out.
ParsedGoals ParseGoalsFile(const std::string& text);

// The student's goals: none without a file; a faulty file's good goals, its faults told to
// the teacher once in one message. The file is never rewritten here.
std::vector<Goal> ReadGoals(Context& cx, const std::string& name);

// Writes the goals as the student's goals file, through a working copy. False, after a
// message to the teacher, when it failed.
bool WriteGoals(Context& cx, const std::string& name, const std::vector<Goal>& goals);

bool GoalsFileExists(const Context& cx, const std::string& name);

}  // namespace pv
