// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The student's press log, NAME.presses.csv: comma-separated values as RFC 4180 has them
// (UTF-8, CRLF line ends, a field quoted only when it holds a comma, a quote or a line end),
// one heading line naming the columns, then one line per switch press made in an activity.
// The columns are kept in one table (kPressLogColumns), in the order the file has them; the
// reader finds them by the heading's names, so a log with columns added later or missing
// reads as far as its columns go.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/press_log_state.h"

namespace pv {

struct PressLogColumn {
  const char* name;
  // The field of a line, unquoted.
  std::string (*format)(const PressLogLine& line);
  // Reads the field into the line; false when it is not what the column holds.
  bool (*parse)(std::string_view field, PressLogLine& line);
};

extern const std::array<PressLogColumn, 10> kPressLogColumns;

// What made a press, as the log's `input` column names it: "key:Space", "key:F7",
// "mouse:left", "controller:0:a", "controller:0:button3" (a plain joystick's button, from 1).
// The program does not tell controllers apart: every controller is index 0.
std::string InputLogText(const SwitchInput& input);
std::optional<SwitchInput> ParseInputLogText(std::string_view text);

// "appropriate", "ignored-short", ...; and "none", "visual", "audio", "visual+audio".
std::string CountedText(PressCounted counted);
std::string PromptText(const PromptsGiven& prompt);

// Appended as a field of its own to a line that a crash cut off, before the next lines.
inline constexpr const char* kPressLogCutOff = ",cut off";

// The heading line and one line per press, each ended by CRLF.
std::string PressLogHeading();
std::string PressLogLines(const std::vector<PressLogLine>& lines);

struct PressLog {
  std::vector<PressLogLine> lines;  // in the file's order: oldest first
  int skippedLines = 0;
  int firstSkippedLine = 0;        // counted from 1, heading included
  std::string firstSkippedReason;  // as the end of a sentence: "it has 5 fields, not 9"
};

// Reads a log as far as it can: lines that are not presses of ours (cut off by a crash,
// edited by hand, written by another program) are left out and counted. Never fails.
PressLog ReadPressLog(std::string_view bytes);
// The same, handing each press to `each` (which may take its contents) instead of keeping
// them all: for a reader that keeps less of each. The lines of the log returned are empty.
PressLog ReadPressLog(std::string_view bytes, const std::function<void(PressLogLine&)>& each);

}  // namespace pv
