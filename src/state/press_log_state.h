// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The presses of the running activity as the press log will hold them: every press of a
// switch with its moment, its wait, the prompts given before it and what became of it. The
// switch input and the wait for a press note them; the log writer (runtime/press_log.h)
// settles each press's outcome and appends them to the student's log when the activity ends.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/switch_settings.h"

namespace pv {

// What became of a press, as the log's `counted` column says it.
enum class PressCounted : std::uint8_t { Appropriate, Inappropriate, Dropped, IgnoredShort, IgnoredSoon };

// The prompts given during a wait before a press.
struct PromptsGiven {
  bool visual = false;
  bool audio = false;
  friend bool operator==(const PromptsGiven&, const PromptsGiven&) = default;
};

// One line of the press log.
struct PressLogLine {
  int year = 2000, month = 1, day = 1;
  long long msOfDay = 0;  // local time of day in milliseconds, 0..86399999
  std::string activity;
  int segment = 0;  // 1..21
  SwitchSide side = SwitchSide::Step;
  PressCounted counted = PressCounted::Appropriate;
  std::optional<long long> latencyMs;  // none for a press not made during a wait
  PromptsGiven prompt;
  std::string input;  // "key:Space", "mouse:left", "controller:0:a"
  int scanTenths = 0;  // automatic scanning's interval in tenths of a second; 0: two switches
  friend bool operator==(const PressLogLine&, const PressLogLine&) = default;
};

// The press counters of one switch, to tell afterwards how the activity judged a press.
struct SideCounts {
  int all = 0;
  int inappropriate = 0;
};

// Where a press noted in the running activity stands.
enum class NotedPress : std::uint8_t {
  Settled,   // its outcome is known
  Raised,    // accepted; it raised its switch's flag, and no wait has looked at it yet
  Awaiting,  // it ended a wait; the activity's counters tell its outcome at the next wait
};

struct PressNote {
  PressLogLine line;  // its input is named when the line is written
  SwitchInput by;
  NotedPress state = NotedPress::Settled;
  SideCounts before;  // the counters when the wait ended
};

struct PressLogState {
  // Presses are noted between the start of an activity's record and its end.
  bool recording = false;
  std::string activity;
  int segment = 0;
  // The local date and time of day when the activity's record began, and the same moment
  // on the monotonic clock: a press's local time is counted on from there, so a change of
  // the computer's time during an activity moves no press back.
  int year = 2000, month = 1, day = 1;
  double startSecondOfDay = 0;
  double startMonotonic = 0;
  // The wait for a press that runs now: from when its latency counts, and the prompts
  // given in it so far.
  double waitFrom = 0;
  bool firstWait = true;
  PromptsGiven prompts;
  // When the sound started last without waiting for it ends (monotonic); an activity's first
  // wait counts from the end of its spoken introduction.
  double soundEnds = 0;
  std::vector<PressNote> presses;
};

}  // namespace pv
