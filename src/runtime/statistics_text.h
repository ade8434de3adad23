// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of one statistics record: its date, its duration and its counts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/local_time.h"

namespace pv {

// "m/d/yy hh:mm AM/PM": 3/7/07 02:15 PM.
std::string DateText(const LocalDateTime& t);

// Whole seconds as "H Hours, M Minutes, S Seconds " (with the trailing blank), each number
// with thousands separated. A negative time gives 0 in every part.
std::string DurationText(double elapsedSeconds);

// A number with its thousands separated by commas; 0 is "0".
std::string GroupedNumber(long long value);

// Plain digits; a count of 0 is an empty text.
std::string CountText(std::int16_t count);

// The parts of a date in a table, before the whole table tells whether the first two are
// month and day or day and month.
struct DateFields {
  int first = 1, second = 1;  // month and day in one order or the other; month, day when yearFirst
  int year = 2000;            // four digits
  bool yearFirst = false;     // "2026/03/07", "2026-03-07": always year, month, day
  int hour = 0, minute = 0;
  bool programsOwn = false;   // exactly as DateText writes it, so month first
  friend bool operator==(const DateFields&, const DateFields&) = default;
};

// The way back, for reading a table: no value for a text that is not one of these. Each also
// takes what a spreadsheet that saved the table again may have made of it: blanks around
// it, no trailing blank, a four-digit year, a 24-hour time without AM/PM, seconds, other
// date and time separators of the regional settings ("." or "-"), a count of 0 written as 0.
// A date may also come year first ("2026/03/07", "2026-03-07", "2026-03-07T12:30") and
// without a time (midnight). Whether a day exists in its month is left to the reading of the
// whole table (table_dates.h), which knows the order.
std::optional<DateFields> ReadDateFields(std::string_view text);
std::optional<long long> ParseDurationText(std::string_view text);  // whole seconds
// The parts of a duration read back: minutes and seconds below 60, as written, and at most
// this many hours.
inline constexpr long long kLongestDurationHours = 1'000'000'000;
std::optional<int> ParseCountText(std::string_view text);

}  // namespace pv
